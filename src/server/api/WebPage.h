#pragma once

#include "server/http/HttpMessage.h"

namespace lumetra::server {

/// A small page for the browser. `title` and `text` are plain text; `formHtml` goes below them as it is.
HttpResponse webPage(int status, const QString& title, const QString& text, const QString& formHtml = {});

} // namespace lumetra::server
