#pragma once
// The translation dictionary: every visible text of the program is read by
// key (keys begin with the name of the unit that uses them, as
// "VclDialogue_RS_SZemMsgDlgYes" or "WinConst/Vrai"). Texts are Windows-1252.
//
// French is built in, next to the units that use it: a unit declares its
// table of texts in its source file and registers it from its module's start
//
//   const Traduction::TTexte Textes[] = {
//       {"WinConstChargementEnCours", "Chargement en cours..."},
//   };
//   void Initialiser() { Traduction::AjouterTextes(Textes); }
//
// (its module entry goes in its folder's list of modules). Another language
// is a file of lines "key<TAB>text" in UTF-8, read as data: a text whose
// placeholders do not agree with the French text's is refused and the French
// one kept, so that a language file can never break a formatted message.
// The marker "\crlf\" is kept in the texts: the windows turn it into a line
// break.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Format.h"

namespace zem::Traduction {

struct TTexte {
  const char* Cle;
  const char* Texte;
};

// Adds built-in French texts. A key given again with the same text is
// ignored; with another text the first one is kept and the conflict noted
// (Conflits).
void AjouterTextes(std::span<const TTexte> textes);

// The text of a key in the current language (the French text when the
// language has none); an empty text for a key the dictionary does not know.
// Never fails.
std::string Traduire(std::string_view Cle);
// The text of the key with the arguments formatted into it (type-checked:
// EConvertError when the arguments do not match its placeholders).
template <class... A>
std::string TraduireFormat(std::string_view Cle, const A&... arguments) {
  return Format(Traduire(Cle), arguments...);
}

// The text of a key as HTML in a code page (0: the program's own): what the
// page cannot hold as a reference (code page 20127 gives pure ASCII); an
// empty text for a key the dictionary does not know. Raises EConvertError for
// a code page the program does not convert.
std::string TraduireEnHtml(std::string_view Cle, int CodePage);

// The built-in French text of a key (empty when unknown).
std::string TexteFrancais(std::string_view Cle);
// Every key of the built-in French texts, in order.
std::vector<std::string> Cles();
// Keys registered twice with different texts.
std::vector<std::string> Conflits();
// Keys asked for that the dictionary does not know.
std::vector<std::string> ClesManquantes();

// Reading a language file.
struct TRapportLangue {
  bool Lu = false;                   // the file could be read
  int Textes = 0;                    // texts taken
  std::vector<std::string> Erreurs;  // one line per refused line, in French
};
// Loads a language over the French texts (replacing a language loaded before).
TRapportLangue ChargerLangue(const std::filesystem::path& fichier);
// Back to the built-in French texts.
void RevenirAuFrancais();

// The argument kinds a format text expects, by argument index: 'e' integer,
// 'r' real, 't' text, 'p' pointer, '?' an index the text leaves unused. False
// when the text is not a valid format, or an argument is used as two kinds.
bool SignatureFormat(std::string_view texte, std::string& signature);
// True when the translated text asks only for arguments that the model (the
// French text) gives, each of the same kind.
bool FormatsCompatibles(std::string_view modele, std::string_view traduction);

void Finaliser();

}  // namespace zem::Traduction
