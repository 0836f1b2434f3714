#pragma once

#include "platform/HttpClient.h"
#include "sync/net/Callbacks.h"

/// Sends one request, once. Success is a reply with status 200 or 201; anything else is a transport error, whose code
/// is the status, or 0 when there was no reply.
namespace lumetra::RequestProcessor {

/// The body is UTF-8 text. In the offline editor mode this fails inside the call, and nothing is sent.
void executeForStringResponse(HttpRequest request, Callbacks<QByteArray> callbacks, bool showLog = true);

/// Also sends in the offline editor mode, and never logs the body.
void executeForBinaryResponse(HttpRequest request, Callbacks<QByteArray> callbacks, bool showLog = true);

/// As much of a reply as may be logged: its beginning, without queries, and nothing of one that holds a session id.
QString loggableText(const QByteArray& body);

} // namespace lumetra::RequestProcessor
