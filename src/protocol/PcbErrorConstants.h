#pragma once

namespace lumetra {

/// A refusal that the server reports in the envelope of a reply.
struct ServerError {
    int code;
    const char* message;
};

/// Clients recognise an error by its code, so a code never changes its meaning.
namespace PcbErrorConstants {

inline constexpr ServerError OLD_PASSWORD_NOT_VALID{1000, "Old password is not equal with your current password!"};
inline constexpr ServerError DEVICE_NOT_FOUND{1001, "Device not found!"};
inline constexpr ServerError PROJECT_NOT_FOUND{1002, "Project not found!"};
inline constexpr ServerError NOT_ACCEPTEBLE_TIMESTAMP{
    1003, "Can't update user data, your version is older then the one within the cloud."};
inline constexpr ServerError VERSION_EQUAL{1004, "Your version is equal to server version!"};
inline constexpr ServerError VERSION_LOWER{1005, "Your version is lower then server version!"};
inline constexpr ServerError USER_IS_EXISTS{1006, "User is exist!"};
inline constexpr ServerError UUID_NOT_FOUND{1007, "Uuid was not found!"};
inline constexpr ServerError UUID_NOT_ACTIVE{1008, "Uuid is not active!"};
inline constexpr ServerError UUID_EXPIRED{1009, "Uuid is expired!"};
inline constexpr ServerError UUID_EXISTS{1010, "Uuid is exists!"};
inline constexpr ServerError USER_LIB_NOT_FOUND{1011, "User lib not found!"};
inline constexpr ServerError PCB_LIB_NOT_FOUND{1012, "PCB lib not found!"};
inline constexpr ServerError PCB_NO_LIB{1014, "There are no PCB lib!"};
inline constexpr ServerError PLATFORM_NOT_VALID{1015, "Platform not valid!"};
inline constexpr ServerError TOO_BIG_IMAGE{1018, "Too big image!"};
inline constexpr ServerError USER_IS_NOT_EXISTS_OR_VALIDATED{1020, "User is not exist or already validated!"};
inline constexpr ServerError UUID_PROJECT_UNIQUE{1023, "UUID unique constraint violation exception."};
inline constexpr auto EMAIL_ADRESS_NOT_VALID = "Email adress is not valid!";
inline constexpr ServerError NO_INPUT_DATA_FOR_REGISTRATION{1024, "No input data specified for registration!"};
inline constexpr ServerError PCB_COMPONENT_NOT_FOUND{1025, "PCB component not found!"};
inline constexpr ServerError LIB_CANT_BE_DELETED{1026, "Specified library can't be deleted!"};
inline constexpr ServerError LIB_CANT_BE_PERSISTED{1027, "Specified library can't be persisted or merged!"};
inline constexpr ServerError COMPONENT_OPERATION_INVALID_PARAMS{1028, "Component operation invalid parameters!"};
inline constexpr ServerError COMPONENT_OPERATION_RUNTIME_EXCEPTION{
    1029, "Component operation runtime exception. See server log for more details."};
inline constexpr ServerError COMPONENT_NOT_PRESENT_IN_LIB_NOTHING_TO_DO{
    1030, "Component not present within library, it seems to be already deleted, nothing to do :)"};
inline constexpr ServerError LAST_MODIFIED_CONFLICT{1031, "lastModified date conflict !"};
inline constexpr ServerError BAD_PARAMETERS{1032, "bad passed params or null !"};
inline constexpr ServerError GERBER_NO_INPUT{1101, "Null object reference submitted!"};
inline constexpr ServerError GERBER_ERROR_IN_CONFIG{1102, "Error while creating config object!"};
inline constexpr ServerError GERBER_ERROR_IN_EXPORTER_CONSTRUCTOR{1103, "Error while creating exporter object!"};
inline constexpr ServerError GERBER_ERROR_WHILE_EXPORTING{1104, "Error while exporting project!"};
inline constexpr ServerError GERBER_SINGLE_FILES{1105, "Error while generating single file list from exportstream!"};
inline constexpr ServerError GERBER_ZIP_IO{1106, "IO Exception while generating ZIP file!"};
inline constexpr ServerError GERBER_ZIP_OTHER{1107, "GENERAL Exception while generating ZIP file!"};
inline constexpr ServerError GERBER_EMAIL{1108, "GENERAL Exception while sending email to recipient! :: "};
inline constexpr ServerError JUST_CREATED_PROJECT_EXIST{1110, "Only one JUST_CREATED library allowed!"};
inline constexpr ServerError EMAIL_NOT_FOUND{1111, "EMAIL not found!"};
inline constexpr ServerError EXISTING_EMAIL{1113, "Existing email!!"};
inline constexpr ServerError NEWSLETTER_SUBSCRIBE_NOT_FOUND{1114, "Newsletter subscribe not found!"};
inline constexpr ServerError GOOGLE_VALIDATION_FAILED{1115, "Google validation failed!"};
inline constexpr ServerError NO_PASSWORD_GOOGLE_ONLY{1116, "No password! Only google authentication allowed!"};
inline constexpr ServerError GERBER_NOT_APPLIOCABLE_NO_USER_DATA{1110, "Cant export, no project data"};
inline constexpr ServerError SVG_NO_INPUT_DATA_IN_CONTROLLER{1201, "No input specified!"};
inline constexpr ServerError SVG_ERROR_WHILE_PREPROCCESSING{1202, "Error while preparing process export data!"};
inline constexpr ServerError DOWNLOADABLE_NOT_FOUND{1301, "Can't find the record specified by UUID."};
inline constexpr ServerError DOWNLOADABLE_RESOURCE_NOT_FOUND{1302, "Can't find the resource on disk."};
inline constexpr ServerError DOWNLOADABLE_BAD_USER{1303, "This downloadable is belonging to somebody else :-)"};
inline constexpr ServerError IMG_EXPORT_BAD_PARAMETERS{1501, "Bad parameters!"};
inline constexpr ServerError PDF_EXPORT_BAD_PARAMETERS{1502, "Bad parameters!"};
inline constexpr ServerError IMG_PDF_EXPORT_JSON_EXCEPTION{1503, "Json parsing exception!"};
inline constexpr ServerError IMG_PDF_EXPORT_OBJECT_MAPPING{1504, "Object mapping error!"};
inline constexpr ServerError IMG_PDF_EXPORT_SVG_CREATION{1505, "Svg creation error!"};
inline constexpr ServerError PROJECT_SHARE_CANT_SHARE_TO_YOURSELF{1601, "Please do not share projects to yourself!"};
inline constexpr ServerError PROJECT_SHARE_DESTINATION_EMAIL_DONT_EXIST{
    1602, "User with email you are trying to share your project to does not exist!"};
inline constexpr ServerError PROJECT_SHARE_PROJECT_DONT_EXIST{
    1603, "Project with specified UUID does not exist, or you are not the owner :)"};
inline constexpr ServerError PRODUCT_ORDER_BAD_OR_MALFORMED_REQUEST{1700, "Bad or mallformed request."};
inline constexpr ServerError PRODUCT_ORDER_GENERAL_GERBER_ERROR{1701, "General error while exporting GERBER."};
inline constexpr ServerError PRODUCT_ORDER_NO_ADDRESS{1702, "No address specified."};
inline constexpr ServerError PRODUCT_ORDER_BAD_ORDER_METADATA{1703, "Bad product order metadata."};
inline constexpr ServerError USER_NOT_ALOWED_TO_REGISTER_IN_UGLY_APP{
    2001, "You are not alowed to register with email in this type of application. Try Google account."};
inline constexpr ServerError V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU{
    3101, "Project NOT FOUND. Possible causes: project not exists, bad uuid provided, you have not at least READER "
          "access to the project."};
inline constexpr ServerError V3_NO_EDIT_ACCESS_TO_PROJECT{3102, "You are not allowed to push data to this project"};
inline constexpr ServerError V3_ADMIN_ACCESS_NEEDED{3103, "Admin access needed for this operation"};
inline constexpr ServerError V3_SNIPPET_ERROR{3104, "Invalid or unparsable snippet. Fixit and post again :)"};
inline constexpr ServerError V3_SNIPPET_ERROR_NO_CONTENT{3105, "Invalid snippet, no content."};
inline constexpr ServerError V3_MOVE_HEAD_TO_UNKNOWN{
    3106, "Can't move head to specified commit, cose it does not exist or belongs to other project, or is already "
          "inactivated. Please RESYNC this project!"};
inline constexpr ServerError V3_ACCESS_READ{3107, "You have no READ access to requested resource."};
inline constexpr ServerError V3_ACCESS_EDIT{3108, "You have no EDIT access to requested resource."};
inline constexpr ServerError V3_SNIPPET_PERSIST_ERROR{
    3109, "Cant persist snippet to database -- proably snippet uuid duplication"};
inline constexpr ServerError V3_COLLABORATOR_USER_NOT_FOUND{3201, "Specified user can't be found, tray again :)"};
inline constexpr ServerError V3_COLLABORATOR_DENIED_MODIFY_COLLABORATORS{
    3202, "You are not alowed to modify collaborators for this project. Create a new project and than try again."};
inline constexpr ServerError V3_COLLABORATOR_DENIED_SET_THIS_ACCESS{
    3203, "This kind of access can't be set through this endpoint!"};
inline constexpr ServerError V3_COLLABORATOR_ACCESS_CONNECTION_NOT_FOUND{
    3204, "AccessControll connection document not found, that means we have nothing to do yet. It's ERROR only if "
          "you're expecting the user and project you specified are already in connection."};
inline constexpr ServerError GENERAL_BAD_OR_MALLFORMED_INPUT{9998, "Bad or mallformed input specified."};
inline constexpr ServerError GENERAL_FAILURE{
    9999, "General failure, mostly runtime exception or catched null pointer at services level. At this point we can't "
          "continue processing, thats the reason why you receiving this message. Please debug from server log or ask "
          "somebody who knows how it works.. :)"};

} // namespace PcbErrorConstants

} // namespace lumetra
