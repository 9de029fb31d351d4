/*
 * Keeps the built-in French texts and one optional language over them, and looks texts up by key.
 * AjouterTextes fills the French side, which ChargerLangue then uses as the model for checking
 * each translated line, so French texts must be registered before a language is loaded for their
 * placeholders to be compared. Traduire reads the language first, then French, and TraduireEnHtml
 * builds on its result with a cached fragment per key. All of it shares the single state returned
 * by Etat.
 */
#include "framework/Traduction.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "framework/EntiteHtml.h"
#include "framework/Modules.h"
#include "framework/PagesDeCode.h"

namespace zem::Traduction {

namespace {

struct TEtat {
  std::map<std::string, std::string, std::less<>> francais;
  std::map<std::string, std::string, std::less<>> langue;
  std::set<std::string> conflits;
  std::set<std::string, std::less<>> manquantes;
  // The HTML forms of the entries asked for, made on first need, over the
  // dictionary's own table of references.
  std::unique_ptr<TEntitesHtml> entites;
  std::map<std::string, std::unique_ptr<TFragmentHtml>, std::less<>> fragments;
};

TEtat& Etat() {
  // Built on the first call, so registration works whatever the order in which units start.
  static TEtat etat;
  return etat;
}

// A language file larger than this is not a language file.
constexpr std::uintmax_t TailleMaxLangue = 32u * 1024u * 1024u;

}  // namespace

void AjouterTextes(std::span<const TTexte> textes) {
  TEtat& e = Etat();
  for (const TTexte& t : textes) {
    // emplace leaves an existing entry untouched, which is how the first text wins.
    auto [it, nouveau] = e.francais.emplace(t.Cle, t.Texte);
    if (!nouveau && it->second != t.Texte) e.conflits.insert(t.Cle);
  }
}

std::string Traduire(std::string_view Cle) {
  TEtat& e = Etat();
  if (auto it = e.langue.find(Cle); it != e.langue.end()) return it->second;
  if (auto it = e.francais.find(Cle); it != e.francais.end()) return it->second;
  // insert reports true only for a new key, so a missing key is traced once, not at each request.
  if (e.manquantes.insert(std::string(Cle)).second)
    Modules::Tracer("Clé de traduction absente : " + std::string(Cle));
  return std::string();
}

std::string TexteFrancais(std::string_view Cle) {
  const TEtat& e = Etat();
  auto it = e.francais.find(Cle);
  return it == e.francais.end() ? std::string() : it->second;
}

std::vector<std::string> Cles() {
  std::vector<std::string> r;
  for (const auto& [cle, texte] : Etat().francais) r.push_back(cle);
  return r;
}

std::vector<std::string> Conflits() { return {Etat().conflits.begin(), Etat().conflits.end()}; }

std::vector<std::string> ClesManquantes() {
  return {Etat().manquantes.begin(), Etat().manquantes.end()};
}

bool SignatureFormat(std::string_view texte, std::string& signature) {
  signature.clear();
  std::size_t prochain = 0;
  const std::size_t n = texte.size();
  // Records that argument index has this kind, filling skipped indexes with '?'. It refuses a
  // second, different kind for the same index, and any index above 99, which bounds the size of
  // the signature.
  auto noter = [&](std::size_t index, char genre) -> bool {
    if (index > 99) return false;
    if (signature.size() <= index) signature.resize(index + 1, '?');
    if (signature[index] != '?' && signature[index] != genre) return false;
    signature[index] = genre;
    return true;
  };
  std::size_t i = 0;
  while (i < n) {
    if (texte[i] != '%') {
      ++i;
      continue;
    }
    ++i;
    // A lone '%' at the end is no valid format, while "%%" is a literal sign and takes no
    // argument.
    if (i >= n) return false;
    if (texte[i] == '%') {
      ++i;
      continue;
    }
    TSpecification spec;
    if (!LireSpecification(texte, i, spec)) return false;
    // An index taken from an argument cannot be checked: refused.
    if (spec.IndexEtoile) return false;
    // An explicit index moves the running count: "%1:s %s" takes arguments 1 and 2 and gives
    // "?tt".
    if (spec.Index >= 0) prochain = static_cast<std::size_t>(spec.Index);
    // A starred width, then a starred precision, each take an integer argument before the value
    // itself: "%*.*f" gives "eer".
    if (spec.LargeurEtoile && !noter(prochain++, 'e')) return false;
    if (spec.PrecisionEtoile && !noter(prochain++, 'e')) return false;
    const char genre = GenreArgument(spec.Type);
    if (genre == 0 || !noter(prochain++, genre)) return false;
  }
  return true;
}

bool FormatsCompatibles(std::string_view modele, std::string_view traduction) {
  std::string sm, st;
  // A model that is no format is never formatted: any text will do.
  if (!SignatureFormat(modele, sm)) return true;
  if (!SignatureFormat(traduction, st)) return false;
  // Comparing by index lets a translation reorder or drop arguments. For the model "%s %d" ("te"),
  // "%1:d %0:s" is also "te" and passes; "%d" is "e" and fails at index 0.
  for (std::size_t i = 0; i < st.size(); ++i) {
    if (st[i] == '?') continue;
    if (i >= sm.size() || sm[i] != st[i]) return false;
  }
  return true;
}

TRapportLangue ChargerLangue(const std::filesystem::path& fichier) {
  TRapportLangue rapport;
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing.
  const auto taille = std::filesystem::file_size(fichier, ec);
  if (ec) {
    rapport.Erreurs.push_back("Le fichier de langue est introuvable ou illisible.");
    return rapport;
  }
  if (taille > TailleMaxLangue) {
    rapport.Erreurs.push_back("Le fichier de langue est trop volumineux.");
    return rapport;
  }
  std::ifstream in(fichier, std::ios::binary);
  if (!in) {
    rapport.Erreurs.push_back("Le fichier de langue est introuvable ou illisible.");
    return rapport;
  }
  TEtat& e = Etat();
  // Filled apart and moved into the state only at the end, so the early returns above leave the
  // current language in place.
  std::map<std::string, std::string, std::less<>> langue;
  std::string ligne;
  int numero = 0;
  while (std::getline(in, ligne)) {
    ++numero;
    if (numero == 1 && ligne.rfind("\xEF\xBB\xBF", 0) == 0) ligne.erase(0, 3);  // BOM
    // getline cuts at the line feed only, so a CR LF file leaves the CR here.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == ';') continue;
    const auto tab = ligne.find('\t');
    // The first tab ends the key, and later tabs belong to the text. A tab at position 0 means an
    // empty key.
    if (tab == std::string::npos || tab == 0) {
      rapport.Erreurs.push_back(Format("Ligne %d : clé ou texte absent.", numero));
      continue;
    }
    const std::string cle = PagesDeCode::Utf8VersAnsi(ligne.substr(0, tab));
    const std::string texte = PagesDeCode::Utf8VersAnsi(ligne.substr(tab + 1));
    const auto modele = e.francais.find(cle);
    // A key without a French text has no model to compare with and is taken as it is.
    if (modele != e.francais.end() && !FormatsCompatibles(modele->second, texte)) {
      rapport.Erreurs.push_back(
          Format("Ligne %d : le texte de la clé %s ne respecte pas les paramètres du texte "
                 "d'origine ; le texte d'origine est conservé.",
                 numero, cle));
      continue;
    }
    // A key given twice keeps its last accepted text and counts once in rapport.Textes.
    langue[cle] = texte;
  }
  rapport.Lu = true;
  rapport.Textes = static_cast<int>(langue.size());
  e.langue = std::move(langue);
  return rapport;
}

void RevenirAuFrancais() { Etat().langue.clear(); }

std::string TraduireEnHtml(std::string_view Cle, int CodePage) {
  const std::string texte = Traduire(Cle);
  // Leaves before the cache, so an unknown key creates no fragment.
  if (texte.empty()) return std::string();
  TEtat& e = Etat();
  if (!e.entites) e.entites = std::make_unique<TEntitesHtml>();
  auto it = e.fragments.find(Cle);
  if (it == e.fragments.end())
    it = e.fragments.emplace(std::string(Cle), std::make_unique<TFragmentHtml>(e.entites.get()))
             .first;
  // The entry's text may have changed since (another language): the
  // fragment converts again only then.
  it->second->SetUTF8(PagesDeCode::AnsiVersUtf8(texte));
  return it->second->GetChaineCodePage(CodePage);
}

void Finaliser() {
  TEtat& e = Etat();
  e.langue.clear();
  e.manquantes.clear();
  // Fragments were built with a pointer to entites, so they go first. The French texts and
  // conflicts are kept.
  e.fragments.clear();
  e.entites.reset();
}

}  // namespace zem::Traduction
