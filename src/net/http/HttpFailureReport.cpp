/*
 * Hands out the installed reporter or a shared silent one; only a pointer is kept, so ownership
 * stays outside.
 */
#include "net/http/HttpFailureReport.h"

namespace {
HttpFailureReport silent;
HttpFailureReport* installed = nullptr;
}  // namespace

HttpFailureReport& HttpFailureReport::current() { return installed != nullptr ? *installed : silent; }
void HttpFailureReport::Install(HttpFailureReport* report) { installed = report; }
