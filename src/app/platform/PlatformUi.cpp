/*
 * Holds the one process-wide table of interface hooks, created on first use.
 */
#include "app/platform/PlatformUi.h"

PlatformUi& PlatformUi::current() {
  static PlatformUi ui;
  return ui;
}
