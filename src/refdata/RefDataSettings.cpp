/*
 * Builds the one settings object on first use and shares it by reference.
 */
#include "refdata/RefDataSettings.h"

RefDataSettings& RefDataSettings::current() {
  static RefDataSettings settings;
  return settings;
}
