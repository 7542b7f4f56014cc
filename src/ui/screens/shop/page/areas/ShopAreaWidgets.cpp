#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
