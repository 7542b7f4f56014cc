#include "app/MainControl.h"

MainControl* MainControl::instance() { return dynamic_cast<MainControl*>(engine::MainControl::find()); }
