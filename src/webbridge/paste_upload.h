// Lets a page paste a picture, which a browser cannot: the picture is uploaded and the page pastes a link to it.
#pragma once

#include <classlib/base.h>

namespace plinth {

// When the clipboard holds only a picture, posts it to the configured address and replaces it by the HTML that the
// server answers. This blocks. Only a refusal by the server is shown to the user.
void UploadPastedPicture(HWND browser);

} // namespace plinth
