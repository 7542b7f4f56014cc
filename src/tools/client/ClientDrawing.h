#pragma once
// How game_client draws, in its window and its pictures alike: the sprites'
// sizes, and their pictures, decoded once for both: the art folder's
// (--art) first, else those the package ships beside its catalogue
// (--catalogue's pictures/, for what is drawn before the download), else
// those of the bundles the start-up downloaded, else the placeholder boxes.

#include "engine/draw/DrawContext.h"
#include "tools/client/ClientOptions.h"

engine::DrawOptions ClientDrawOptions(const ClientOptions& options);
