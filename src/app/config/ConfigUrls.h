#pragma once
// The addresses of the loaded remote configuration that the client would
// talk to: the game servers (whose "/refdata" is the reference data) and the
// CDN bases of the custom section and of each country. The start-up refuses
// a configuration that names any of them without https, naming its key.

#include <string>

// The key of the first such address that is not https ("server_list[0].
// gameserver_url", "custom_config.cdn[1]",
// "custom_config.country_option.KR.cdn[0]"), or empty when all are.
std::string FirstPlainConfigUrlKey();
