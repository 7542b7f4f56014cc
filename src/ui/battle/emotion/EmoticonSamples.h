#pragma once
// Code-built emoticon templates, standing where the emoticon bundle's own
// would be: a picture of the emoticon's sprite with its animations, a
// placement per layout. For tests and the sample client.

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace EmoticonSamples {

// Registered as "Emoticon/{data_name}".
engine::GameObject* RegisterTemplate(engine::Engine& engine, const std::string& data_name);
// One for every emoticon row that names an asset and has none yet; the
// count registered.
int RegisterSampleEmoticons(engine::Engine& engine);

}  // namespace EmoticonSamples
