/*
 * Builds a small HTML page by filling one constant template with a heading, a text and optional
 * form markup, and sends it with headers that forbid scripts and outside content. The title and
 * the text are escaped here, whereas the form markup is inserted untouched, so whoever builds it
 * must escape the values in it.
 */
#include "server/api/WebPage.h"

namespace lumetra::server {

namespace {

constexpr auto PAGE = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1 - Lumetra</title>
<style>
body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #12161b; color: #e8ecf1;
       font: 16px/1.5 Roboto, system-ui, sans-serif }
main { box-sizing: border-box; width: min(420px, 92vw); padding: 32px; border-radius: 16px; background: #1c222a }
header { color: #35d0a5; font-weight: 500; letter-spacing: .08em }
h1 { margin: 8px 0; font-size: 24px; font-weight: 500 }
p, label { display: block; margin: 16px 0 0; color: #a9b4c0 }
input, button { box-sizing: border-box; width: 100%; height: 48px; padding: 0 12px; border-radius: 8px; font: inherit }
input { margin-top: 4px; border: 1px solid #3a4553; background: #12161b; color: #e8ecf1 }
button { margin-top: 24px; border: 0; background: #35d0a5; color: #06231b; font-weight: 500; cursor: pointer }
</style>
<main><header>LUMETRA</header><h1>%1</h1><p>%2</p>%3</main>
</html>
)";

} // namespace

// All three values go into one `arg` call, which replaces the placeholders in a single pass: a
// title that contains "%2" is shown as it is and does not swallow the text.
HttpResponse webPage(int status, const QString& title, const QString& text, const QString& formHtml) {
    return {status,
            "text/html; charset=utf-8",
            QString(PAGE).arg(title.toHtmlEscaped(), text.toHtmlEscaped(), formHtml).toUtf8(),
            {{"Content-Security-Policy",
              "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'"},
             {"Referrer-Policy", "no-referrer"}}};
}

} // namespace lumetra::server
