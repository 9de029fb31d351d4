#pragma once
// The letter templates of a base kept in step with their files: each
// template's file checked and the templates whose file is usable marked,
// files the user brings back attached to their template (or made a new
// one), and letter files deleted.
//
// A template's file is recognised when its header's DateCreation is the
// template's. The check runs once for each base opened (a base read again
// is checked again: the presence flags stored in its file are those of
// another folder or another day), and again when the editor re-arms it.

#include <string>
#include <string_view>

namespace zem {

class TWinCourrier;

namespace WinCourrier {

// Checks every template of the current base's table once for that base.
void VerifierFichiersLettresType();
// The next call checks again (the editor's command that writes the missing
// files).
void RearmerVerificationFichiersLettresType();
// The template a letter file belongs to, made current: the template of the
// letter's label, kind of addressee and modifiable flag whose file is
// missing, or, for a version-100 letter (24 characters of label kept), the
// one of the same kind, flag and creation date whose label begins with the
// letter's (the letter then takes the whole label).
bool RetrouverLettreTypeDuCourrier(TWinCourrier& lettre);
// A ".COU" file brought back by the user (its full path): copied into the
// templates folder (never over a file there), attached to its template or
// made a template of its own.
bool RecupererFichierLettreType(std::string_view chemin);
// A letter file deleted: an archive name in the sent-letters folder, any
// other plain name in the templates folder; false when there was none (or
// the name is no plain file name).
bool SupprimerFichierCourrier(std::string_view nom);

void Initialiser();

}  // namespace WinCourrier
}  // namespace zem
