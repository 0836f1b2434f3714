#pragma once

namespace lumetra::server {

class Router;

// The endpoints that keep nothing in memory. Each function lies in the source file of its name.

void addSignInRoutes(Router& router);
void addAccountRoutes(Router& router);
void addPasswordResetRoutes(Router& router);
void addConsentRelayRoutes(Router& router);
void addPreferenceRoutes(Router& router);

void addProjectRoutes(Router& router);
void addCollaboratorRoutes(Router& router);
void addHistoryRoutes(Router& router);
void addPageRoutes(Router& router);

void addImageRoutes(Router& router);
void addFileRoutes(Router& router);

void addTelemetryRoutes(Router& router);

} // namespace lumetra::server
