/*
 * Checks the spelling of Windows-1252 text with a Hunspell dictionary. Fautes cuts the text into
 * words, jumps over what the ignore rule claims and passes the rest to MotCorrect, which asks the
 * ignored words, the rule and then the dictionary. Words go to Hunspell as UTF-8 and suggestions
 * come back converted. Without a dictionary each word counts as correct, so callers need no
 * special case. Programme gives the one checker shared by the whole program.
 */
#include "publish/letters/CorrecteurOrthographe.h"

#include <hunspell/hunspell.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"

namespace zem {

namespace {

// A letter of Windows-1252: the Latin letters, the accented ones and the
// ligatures, not the multiplication and division signs.
bool EstLettre(unsigned char c) {
  if (std::isalpha(c)) return true;
  switch (c) {
    case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
      return true;
    default:
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

// What joins two parts of one word: the apostrophes and the hyphen.
bool EstJointure(unsigned char c) { return c == '\'' || c == 0x92 || c == '-'; }

}  // namespace

// Regle may return null, which means no rule. Balises is only borrowed, so it has to outlive the
// checker.
struct TCorrecteurOrthographe::TDonnees {
  Hunhandle* Dictionnaire = nullptr;
  const TBaliseIgnore* Balises = nullptr;
  // The program's checker reads the program's rule, whoever holds it.
  bool RegleDuProgramme = false;
  std::set<std::string> Ignores;  // upper-cased
  // Read again at each use, so the program's checker follows a rule that is replaced later.
  const TBaliseIgnore* Regle() const {
    return RegleDuProgramme ? WinCourrierRubriques::BaliseIgnore() : Balises;
  }
};

TCorrecteurOrthographe::TCorrecteurOrthographe(const std::string& affixes,
                                               const std::string& dictionnaire,
                                               const TBaliseIgnore* balises)
    : d_(std::make_unique<TDonnees>()) {
  d_->Balises = balises;
  std::error_code e;
  const std::filesystem::path a = FIO::VersChemin(affixes), dic = FIO::VersChemin(dictionnaire);
  // Both files must exist, or the handle stays null. The error_code form reports a failed look at
  // the disk as false instead of throwing.
  if (std::filesystem::is_regular_file(a, e) && std::filesystem::is_regular_file(dic, e))
    d_->Dictionnaire = Hunspell_create(a.c_str(), dic.c_str());
}

TCorrecteurOrthographe::~TCorrecteurOrthographe() {
  if (d_->Dictionnaire) Hunspell_destroy(d_->Dictionnaire);
}

TCorrecteurOrthographe& TCorrecteurOrthographe::Programme() {
  // Built at the first call and kept until the program ends; later calls skip the lambda.
  static std::unique_ptr<TCorrecteurOrthographe> correcteur = [] {
    // A field set made while there is no rule fills one with the tags.
    if (!WinCourrierRubriques::BaliseIgnore()) {
      const TRubriquesCourrierZEM remplir;
    }
    const std::string dossier = CorrecteurOrthographe::DossierDictionnaires();
    auto c = std::make_unique<TCorrecteurOrthographe>(dossier + "fr_FR.aff", dossier + "fr_FR.dic",
                                                      nullptr);
    c->d_->RegleDuProgramme = true;
    return c;
  }();
  return *correcteur;
}

bool TCorrecteurOrthographe::DictionnaireCharge() const { return d_->Dictionnaire != nullptr; }

// The cheap answers come first. Ignored words are compared in capitals, so ignoring "Zem" also
// accepts "ZEM" and "zem".
bool TCorrecteurOrthographe::MotCorrect(std::string_view mot) const {
  if (!d_->Dictionnaire || mot.empty()) return true;
  if (d_->Ignores.count(MajusculesAnsi(mot)) != 0) return true;
  if (const TBaliseIgnore* r = d_->Regle(); r && r->MotIgnore(mot)) return true;
  return Hunspell_spell(d_->Dictionnaire, PagesDeCode::AnsiVersUtf8(mot).c_str()) != 0;
}

std::vector<std::string> TCorrecteurOrthographe::Suggestions(std::string_view mot) const {
  std::vector<std::string> s;
  if (!d_->Dictionnaire || mot.empty()) return s;
  char** liste = nullptr;
  const int n = Hunspell_suggest(d_->Dictionnaire, &liste, PagesDeCode::AnsiVersUtf8(mot).c_str());
  for (int i = 0; i < n; ++i) s.push_back(PagesDeCode::Utf8VersAnsi(liste[i]));
  // Hunspell allocated the list, so it must free it, with the same count; the words were copied
  // out before.
  if (liste) Hunspell_free_list(d_->Dictionnaire, &liste, n);
  return s;
}

// Hunspell_add lasts only as long as the loaded dictionary and writes no file. The ignored set
// also accepts the word in any mix of capitals.
void TCorrecteurOrthographe::Ajouter(std::string_view mot) {
  if (mot.empty()) return;
  if (d_->Dictionnaire) Hunspell_add(d_->Dictionnaire, PagesDeCode::AnsiVersUtf8(mot).c_str());
  d_->Ignores.insert(MajusculesAnsi(mot));
}

void TCorrecteurOrthographe::Ignorer(std::string_view mot) {
  if (!mot.empty()) d_->Ignores.insert(MajusculesAnsi(mot));
}

// Positions and lengths are in bytes of the text given. In "Le chta 2e", a dictionary without
// "chta" gives {3, 4}; "2e" holds a digit and is not checked.
std::vector<TFauteOrthographe> TCorrecteurOrthographe::Fautes(std::string_view texte) const {
  std::vector<TFauteOrthographe> fautes;
  if (!d_->Dictionnaire) return fautes;
  const TBaliseIgnore* regle = d_->Regle();
  std::size_t i = 0;
  const auto lettre = [&](std::size_t k) {
    return k < texte.size() && EstLettre(static_cast<unsigned char>(texte[k]));
  };
  while (i < texte.size()) {
    std::size_t saut = 0;
    // A jump of 0 is not taken, since the loop would then stay on the same place for ever.
    if (regle && regle->Ignorer(texte, i, saut) && saut > 0) {
      i += saut;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    if (!EstLettre(c) && !std::isdigit(c)) {
      ++i;
      continue;
    }
    const std::size_t debut = i;
    bool chiffre = false;
    // An apostrophe or hyphen stays in the word only between two letters: "aujourd'hui" is one
    // word, while "mot-" ends before its hyphen. The first character is a letter or a digit, so i
    // - 1 never falls before the word.
    while (i < texte.size()) {
      const unsigned char k = static_cast<unsigned char>(texte[i]);
      if (std::isdigit(k)) {
        chiffre = true;
        ++i;
      } else if (EstLettre(k) || (EstJointure(k) && lettre(i - 1) && lettre(i + 1))) {
        ++i;
      } else {
        break;
      }
    }
    const std::string_view mot = texte.substr(debut, i - debut);
    if (!chiffre && !MotCorrect(mot)) fautes.push_back({debut, mot.size()});
  }
  return fautes;
}

namespace CorrecteurOrthographe {

// The closing slash is needed, as the file names are appended directly.
std::string DossierDictionnaires() { return "/usr/share/hunspell/"; }

}  // namespace CorrecteurOrthographe
}  // namespace zem
