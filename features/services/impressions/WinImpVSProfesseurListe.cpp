#include "features/services/impressions/WinImpVSProfesseurListe.h"

#include <algorithm>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinImpVSProfesseurListe {

namespace AP = WinAffProfesseur;
namespace K = WinColon;

TGroupe GroupeDe(std::uint8_t indice) {
  if (indice >= AP::ColProfCodeGrade && indice <= AP::ColProfDateEchelon) return TGroupe::Grade;
  if (indice == AP::ColProfModAffectatuin || indice == AP::ColProfDateAffectation)
    return TGroupe::Affectation;
  return TGroupe::Aucun;
}

bool EstImprimable(std::uint8_t indice) {
  switch (indice) {
    case AP::ColProfCiv: case AP::ColProfNom: case AP::ColProfPrenom: case AP::ColProfApp:
    case AP::ColProfAHE: case AP::ColProfDecharge: case AP::ColProfDisci: case AP::ColProfSta:
    case AP::ColProfCodeGrade: case AP::ColProfDateGrade: case AP::ColProfEchelonGrade:
    case AP::ColProfDateEchelon: case AP::ColProfModAffectatuin: case AP::ColProfDateAffectation:
    case AP::ColProfModService: case AP::ColProfDateInspection: case AP::ColProfFonction:
    case AP::ColProfNatureSupport: case AP::ColProfSupport: case AP::ColProfCDS:
      return true;
    default:
      return false;
  }
}

bool EstObligatoire(std::uint8_t indice) {
  return indice == AP::ColProfNom || indice == AP::ColProfPrenom;
}

std::vector<std::uint32_t> RecordsParRang() {
  TTableColonnes* t = K::Table();
  return t ? t->ParRang(GroupeServices, GenreImpression) : std::vector<std::uint32_t>{};
}

bool EstImprimee(const TColonneListe& c) {
  return (c.Options & K::OptionAffichable) && (c.Options & K::OptionAffichee);
}

namespace {

std::uint8_t IndiceDe(const TColonneListe& c) { return K::IndiceColonneProfesseur(c.Nom.str()); }

}  // namespace

void RenumeroterRangs() {
  std::vector<std::uint32_t> imprimees;
  for (const std::uint32_t n : RecordsParRang())
    if (EstImprimee(*K::Table()->Article(n))) imprimees.push_back(n);
  DefinirColonnesImprimees(imprimees);
}

void DefinirColonnesImprimees(const std::vector<std::uint32_t>& imprimees) {
  TTableColonnes* t = K::Table();
  if (!t) return;
  const std::vector<std::uint32_t> parRang = RecordsParRang();
  std::vector<std::uint32_t> ordre;
  for (const std::uint32_t n : imprimees)
    if (t->Article(n)) ordre.push_back(n);
  // An obligatory column the caller left out stays printed, after the others.
  for (const std::uint32_t n : parRang)
    if (EstObligatoire(IndiceDe(*t->Article(n))) &&
        (t->Article(n)->Options & K::OptionAffichable) &&
        std::find(ordre.begin(), ordre.end(), n) == ordre.end())
      ordre.push_back(n);
  const std::size_t nombreImprimees = ordre.size();
  for (const bool affichables : {true, false})
    for (const std::uint32_t n : parRang) {
      const bool affichable = (t->Article(n)->Options & K::OptionAffichable) != 0;
      if (affichable == affichables && std::find(ordre.begin(), ordre.end(), n) == ordre.end())
        ordre.push_back(n);
    }
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    TColonneListe* c = t->Article(ordre[i]);
    c->Rang = static_cast<std::int32_t>(i + 1);
    if (i < nombreImprimees)
      c->Options |= K::OptionAffichee;
    else
      c->Options &= static_cast<std::uint8_t>(~K::OptionAffichee);
  }
}

std::vector<TColonneImprimee> ColonnesImprimees(double largeurUtile) {
  std::vector<TColonneImprimee> v;
  double total = 0;
  for (const std::uint32_t n : RecordsParRang()) {
    const TColonneListe& c = *K::Table()->Article(n);
    if (!EstImprimee(c)) continue;
    double largeur = std::max(0, c.Largeurs[9]) * EchellePage;
    const bool coupee = total + largeur > largeurUtile;
    if (coupee) largeur = std::max(0.0, largeurUtile - total);
    total += largeur;
    const std::uint8_t indice = IndiceDe(c);
    if (EstImprimable(indice) && largeur > 0) v.push_back({n, indice, largeur});
    if (coupee) break;
  }
  return v;
}

int FinTitreCommun(const std::vector<TColonneImprimee>& colonnes, std::size_t i) {
  const TGroupe g = GroupeDe(colonnes[i].Indice);
  if (g == TGroupe::Aucun || (i > 0 && GroupeDe(colonnes[i - 1].Indice) == g)) return -1;
  std::size_t fin = i;
  while (fin + 1 < colonnes.size() && GroupeDe(colonnes[fin + 1].Indice) == g) ++fin;
  return static_cast<int>(fin);
}

namespace {

const Traduction::TTexte TextesWinImpVSProfesseurListe[] = {
    {"WinImpVSProfesseurListeLargeurNulle", "La largeur d'une colonne ne peut être nulle."},
    {"WinImpVSProfesseurListeLargeurEntiere",
     "La largeur des colonnes doit être une valeur entière."},
};

void Refuser(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), "", gmInformation, {mdbOk});
}

}  // namespace

bool AppliquerLargeurSaisie(std::uint32_t numero, const std::string& texte) {
  TColonneListe* c = K::Table() ? K::Table()->Article(numero) : nullptr;
  if (!c) return false;
  std::string chiffres;
  for (const char ch : texte.substr(0, 3))
    if (ch != ' ') chiffres += ch;
  if (chiffres == "0") {
    Refuser("WinImpVSProfesseurListeLargeurNulle");
    return false;
  }
  int largeur = 0;
  // A negative width is no width: refused as the other non-integers.
  if (!TryStrToInt(chiffres, largeur) || largeur <= 0) {
    Refuser("WinImpVSProfesseurListeLargeurEntiere");
    return false;
  }
  c->Largeurs[9] = largeur;
  return true;
}

std::vector<std::uint32_t> Professeurs(std::uint8_t choix,
                                       std::function<std::vector<std::uint32_t>()> selection) {
  AP::TSourceProfesseurs s(ColonneTri,
                           choix == 2   ? AP::OptionSelection
                           : choix == 1 ? AP::OptionExtraits
                                        : AP::OptionTous,
                           std::move(selection));
  s.Actualiser();
  std::vector<std::uint32_t> v;
  for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(s.Ligne(r)->Professeur);
  return v;
}

void ConstruireLignes(const std::vector<std::uint32_t>& professeurs, TLignesVSProfesseur& lignes) {
  std::int32_t ordre = 0;
  for (const std::uint32_t p : professeurs) {
    TLigneVSProfesseur& l = lignes.Ajouter();
    l.Ordre = ++ordre;
    for (std::uint8_t c = 1; c < AP::NombreColonnes; ++c)
      if (EstImprimable(c)) l.Textes[c] = AP::TexteColonneProfesseur(c, p);
  }
}


void Initialiser() { Traduction::AjouterTextes(TextesWinImpVSProfesseurListe); }

}  // namespace zem::WinImpVSProfesseurListe
