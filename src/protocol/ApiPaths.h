#pragma once

/// The endpoints, relative to the server address. docs/server.md gives their parameters.
namespace lumetra::ApiPaths {

inline constexpr auto PING = "ping";
inline constexpr auto HEARTBEAT = "v3/vitals/heartbeat";
inline constexpr auto WHO_IS_ONLINE = "v3/online_state/whoIsOnlineForProject";

inline constexpr auto LOGIN = "login";
inline constexpr auto REGISTER = "registration/register";
inline constexpr auto RESET_PASSWORD = "forgottenemail/resetpassword";
inline constexpr auto GET_USER_DATA = "user/getUserData";
inline constexpr auto CHANGE_USER_DATA = "user/changeUserData";
inline constexpr auto GET_REMOTE_PARAMETER = "v3/remote/getByKey";
inline constexpr auto GET_PREFERENCES = "v3/user_preference/getPreferences";
inline constexpr auto SAVE_PREFERENCES = "v3/user_preference/savePreferences";

inline constexpr auto OAUTH_REDIRECT = "oauth";
inline constexpr auto OAUTH_REGISTER_STATE = "oauth/register-state";
inline constexpr auto OAUTH_RETRIEVE_RESPONSE = "oauth/retrieve-response";

inline constexpr auto PUSH_ACTION = "v3/project/pushAction";
inline constexpr auto GET_ACTIONS = "v3/project/getActions";
inline constexpr auto GET_ACTIONS_PAGE_INFO = "v3/project/getActionsPageInfo";
inline constexpr auto GET_ACTIONS_PAGE = "v3/project/getActionsPage";
inline constexpr auto GET_SYNC_INFO = "v3/project/getSyncInfoV2";
inline constexpr auto UNDO = "v3/project/undo";
inline constexpr auto REDO = "v3/project/redo";
inline constexpr auto MOVE_HEAD = "v3/project/moveHead";

inline constexpr auto GET_PROJECT_LIST = "v3/project/getList";
inline constexpr auto GET_META = "v3/project/getMeta";
inline constexpr auto PUSH_META = "v3/project/pushMeta";
inline constexpr auto DELETE_META = "v3/project/deleteMeta";
inline constexpr auto RESTORE_META = "v3/project/restoreMeta";
inline constexpr auto DUPLICATE_PROJECT = "v3/project/duplicateProject";
inline constexpr auto GET_COLLABORATORS = "v3/project/getCollaborators";
inline constexpr auto ADD_COLLABORATOR = "v3/project/addCollaboratorToProject";
inline constexpr auto REMOVE_COLLABORATOR = "v3/project/removeCollaboratorFromProject";
inline constexpr auto GET_RELATED_USERS = "v3/project/getRelatedee";

inline constexpr auto PUSH_IMAGE = "v3/project/images/pushImage";
inline constexpr auto DELETE_IMAGE = "v3/project/images/deleteImage";
inline constexpr auto GET_IMAGE = "images/getpublic/getImage2";

inline constexpr auto SVG_EXPORT = "v3/project/svgexport";
inline constexpr auto UPLOAD_FILE = "downloadable/singleUpload";
inline constexpr auto GET_FILE_LIST = "downloadable/getlist";
inline constexpr auto GET_FILE_META = "downloadable/getFileMeta";
/// The file's uuid follows.
inline constexpr auto GET_FILE = "downloadable/getFile/";

inline constexpr auto GET_MACRO_CATEGORIES = "macro_handling/getCategories";
inline constexpr auto GET_MACROS = "macro_handling/getMacros";
inline constexpr auto GET_SINGLE_MACRO = "macro_handling/getSingleMacro";

inline constexpr auto LOG_EVENT_PUBLIC = "analytics/pub/logEvent";
inline constexpr auto LOG_EVENT_SECURED = "analytics/sec/logEvent";
inline constexpr auto CRASH_REPORT = "crash_reporting/report";

} // namespace lumetra::ApiPaths
