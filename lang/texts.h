#pragma once

#include <string_view>
#include <vector>

#include "controls/control_id.h"

// The window's two-language table: every text that depends on the language,
// in English and French (UTF-8). Controls are named by their identities.
namespace lang {

enum class Language { English, French };

// What a text row changes of its control.
enum class Target_Kind {
    Caption,
    // What assistive tools (screen readers) say of the control: what it is,
    // and what it does. Nothing shows on the screen.
    Accessible_Name,
    Accessible_Description,
};

struct Text_Row {
    controls::Control_Id target;
    Target_Kind kind;
    const char *english;
    const char *french;
};

// Every text a control shows or is known by, in apply order.
const std::vector<Text_Row> &Texts();

std::string_view Text_In(const Text_Row &row, Language language);

// The window's own texts: the language code and the messages. A message
// that names a file or a reason holds it as a placeholder (%1, %2, ...),
// which the window fills in.
enum class Message {
    Language_Code,
    Save_Question,          // the save question: %1 the name
    Name_Taken,             // refusal: the name is taken
    Not_A_Skin_Name,        // refusal: not a skin name; %1 the characters the system's rule refuses, or a control character
    Hidden_Name,            // refusal: a name the system hides; %1 what begins it
    Written_In_Part,        // heads the files of the new skin a save could not write
    Unwritten_File,         // %1 a file not written, %2 why
    Unwritten_File_Through, // %1 a file not written, %2 the file that failed, %3 why
    Name_Blocked,           // refusal: %1 a file of a picture's name that is no readable picture, %2 why
    Broken_Link,            // why: a symbolic link to nothing
    Not_A_Regular_File,     // why: a FIFO, a socket or a device
    Not_Flushed,            // why: a new file in place whose folder could not be flushed to disk; %1 the system's reason
    Written_In_Part_Without, // why: a new .msk in place without the lines of %1, a source it could not read; %2 the system's reason
};

struct Message_Row {
    Message message;
    const char *english;
    const char *french;
};

const std::vector<Message_Row> &Messages();

std::string_view Message_In(Message message, Language language);

// "EN" or "FR".
std::string_view Code_Of(Language language);

// The system's text of an error that writing a skin can meet (errno), in
// French for the French window. Empty in English and for other errors: the
// system's own text, in English, is then said.
std::string_view System_Error_In(int error, Language language);

// The language of a stored code: exactly "EN" is English, any other code
// (also "en", "FR" or empty) French.
Language Language_Of(std::string_view code);

// The language the switch moves to.
Language Other(Language language);

} // namespace lang
