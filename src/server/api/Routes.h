#pragma once

namespace lumetra::server {

class Connection;
class PageSnapshots;
class PagesAhead;
class Presence;
class Router;

// The endpoints that keep nothing in memory but how much each sender has sent lately. Each function lies in the
// source file of its name.

void addSignInRoutes(Router& router);
void addAccountRoutes(Router& router);
void addPasswordResetRoutes(Router& router);
void addConsentRelayRoutes(Router& router);
void addPreferenceRoutes(Router& router);

void addProjectRoutes(Router& router);
/// Removes the copies of projects that were left unfinished long ago, as by a server that was killed meanwhile.
void removeAbandonedCopies(Connection& db);
void addCollaboratorRoutes(Router& router);
void addHistoryRoutes(Router& router);

void addImageRoutes(Router& router);
void addFileRoutes(Router& router);

void addTelemetryRoutes(Router& router);

/// Keeps only where downloads lie and pages that it has built before they were asked for; a download from scratch
/// tells `presence` that its session has forgotten who else is there.
void addPageRoutes(Router& router, PageSnapshots& snapshots, PagesAhead& ahead, Presence& presence);

} // namespace lumetra::server
