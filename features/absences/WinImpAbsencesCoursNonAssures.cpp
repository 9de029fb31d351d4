/*
 * Keeps one working list of printable columns and turns the rows of the absence summary into print
 * lines. The list starts from a fixed definition table; the settings section and the user's choice
 * then change its flags and ranks in place, while titles are rebuilt from translation keys. Sorted
 * views hand out pointers into that list and never move its items. Building the lines does not
 * depend on the column choice: a line gets its texts whatever is printed, and a column's text is
 * then found by name. Initialiser has to run first, because the list is empty until then and again
 * after Finaliser.
 */
#include "features/absences/WinImpAbsencesCoursNonAssures.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinResumeAbsence.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/OctetsFichier.h"

namespace zem::WinImpAbsencesCoursNonAssures {

namespace {

namespace R = WinResumeAbsence;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicImpAbsencesCoursNonAssuresStPerso", "P"},
    {"FicImpAbsencesCoursNonAssuresStAdmin", "A"},
    {"FicrsabsSite", "Site"},
    {"FicrsabsRemplacantCourt", "Rempl."},
    {"WinConstMatiere", "Matière"},
    {"WinConstClasse", "Classe"},
};

// The fixed part of a column. Nom is what ties it to the working list, to the settings records and
// to TexteDeColonne, so renaming one means changing all of them and loses the choice saved under
// the old name.
struct TDefinition {
  const char* Nom;
  std::int32_t Largeur;
  const char* Long;
  const char* Court;  // nullptr: the long title
  TAlignement Alignement;
};
using enum TAlignement;
// The order here gives the default ranks 1 to 13 and breaks ties between equal ranks. Keep as many
// entries as NombreColonnes: a shorter list would still compile, but leave entries with a null Nom
// that Definition then compares.
constexpr TDefinition Definitions[NombreColonnes] = {
    {"ColAbsMois", 10, "FicrsabsMois", nullptr, Centre},
    {"ColAbsJour", 7, "FicrsabsJour", nullptr, Centre},
    {"ColAbsDate", 17, "FicrsabsDate", nullptr, Centre},
    {"ColAbsDebut", 10, "FicrsabsDebutCours", nullptr, Droite},
    {"ColAbsDuree", 12, "WinColonDureeLong", "WinColonDureeCourt", Droite},
    {"ColAbsCouleur", 7, "WinColonCouleurLong", "WinColonCouleurCourt", Gauche},
    {"ColAbsProf", 30, "WinColonProfLong", "WinColonProfCourt", Gauche},
    {"ColAbsMatiere", 30, "WinColonMatiereLong", "WinColonMatiereCourt", Gauche},
    {"ColAbsClasse", 15, "WinColonClasseLong", "WinColonClasseCourt", Gauche},
    {"ColAbsSite", 20, "WinColonSiteLong", "WinColonSiteCourt", Gauche},
    {"ColAbsMotif", 35, "FicrsabsMotif", nullptr, Gauche},
    {"ColAbsStatut", 7, "WinColonStaLong", "FicrsabsStatut", Centre},
    {"ColAbsRemplace", 20, "FicrsabsRemplacant", "FicrsabsRemplacantCourt", Gauche},
};

// Stays in definition order; only Rang carries the user's order. Pointers returned by Colonne,
// ParNom and ParRang point into it and die when ReinitialiserColonnes or Finaliser clears it.
std::vector<TColonneImpressionAbsence> colonnes;

const TDefinition* Definition(const std::string& nom) {
  for (const TDefinition& d : Definitions)
    if (nom == d.Nom) return &d;
  return nullptr;
}

// Gives the order of the settings records, and of the columns AppliquerChoix finds in neither
// list.
std::vector<TColonneImpressionAbsence*> ParNom() {
  std::vector<TColonneImpressionAbsence*> v;
  for (TColonneImpressionAbsence& c : colonnes) v.push_back(&c);
  std::sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return a->Nom < b->Nom; });
  return v;
}

// Ranks 1..13 again in their order (ties by the default order), so that a
// file holding duplicate or strange ranks still gives one order.
void Renumeroter() {
  std::vector<TColonneImpressionAbsence*> v;
  for (TColonneImpressionAbsence& c : colonnes) v.push_back(&c);
  // The sort must be stable: the pointers start in definition order, which settles ties. Ranks 5,
  // 5, 2 become 2, 3, 1.
  std::stable_sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return a->Rang < b->Rang; });
  std::int32_t r = 1;
  for (TColonneImpressionAbsence* c : v) c->Rang = r++;
}

// Empty when there is no motive or its record cannot be copied; LigneDeRang relies on that
// emptiness to leave out the status image.
std::string StatutTexte(std::uint32_t motif) {
  TMotifAbsence m{};
  if (motif == 0 || !WinMotifAbsence::Unite().CopierArticle(motif, &m)) return {};
  return Traduire(m.StatutMotif != 0 ? "FicImpAbsencesCoursNonAssuresStPerso"
                                     : "FicImpAbsencesCoursNonAssuresStAdmin");
}

// A cumul row writes the text of its sort column (display column names).
void TexteCumul(TLigneImpressionAbsence& l, const TLigneResumeAbsence& r, const std::string& col) {
  // An unknown sort column adds nothing, so the row then shows only its duration.
  if (col == "ColMois") l.Mois = R::TexteMois(r);
  else if (col == "ColJour") l.Jour = R::TexteJour(r);
  else if (col == "ColDate") l.Date = R::TexteDate(r);
  else if (col == "ColDebutCours") l.Debut = R::TexteDebutCours(r);
  else if (col == "ColDureeCours") l.Duree = R::TexteDureeCours(r);
  else if (col == "ColNomProf") l.Professeur = R::TexteProfesseur(r);
  else if (col == "ColLibelleMatiere") l.Matiere = R::TexteMatiere(r);
  else if (col == "ColNomClasse") l.Classe = R::TexteClasses(r);
  else if (col == "ColNomSite") l.Site = R::TexteSite(r);
  else if (col == "ColNomMotif") {
    l.Motif = R::TexteMotif(r);
    // Replaces the band colour set by Colorer, which is why LigneDeRang calls Colorer before this
    // function.
    l.CouleurMotif = WinMotifAbsence::CouleurMotifAbsence(r.Motif);
  } else if (col == "ColStatutMotif") l.Statut = StatutTexte(r.Motif);
  else if (col == "ColRemplacant") l.Remplacant = R::TexteRemplacant(r);
  else if (col == "ColCouleurMatiere") l.CouleurMatiere = static_cast<std::uint32_t>(r.CouleurMatiere);
}

// The subject and motive cells take the row's colour too, so that the band runs unbroken across
// the line.
void Colorer(TLigneImpressionAbsence& l, std::uint32_t couleur) {
  l.Gras = true;
  l.CouleurFond = l.CouleurMatiere = l.CouleurMotif = couleur;
}

// Summary rows are tested first: they carry the duration and, for a cumul, the text of its sort
// column, while an ordinary row gets all its texts.
TLigneImpressionAbsence LigneDeRang(const TLigneResumeAbsence& r, const TJeuxCouleurs& jeu) {
  TLigneImpressionAbsence l;
  l.Genre = 1;
  l.Duree = R::TexteDureeCours(r);
  const auto couleur = [&jeu](std::size_t i) { return static_cast<std::uint32_t>(jeu.Couleurs[i]); };
  if (R::EstTotal(r)) {
    Colorer(l, couleur(5));
    l.CouleurTexte = 0xFFFFFF;
  } else if (R::EstCumul1(r)) {
    Colorer(l, couleur(4));
    TexteCumul(l, r, R::ColonneTri1());
  } else if (R::EstCumul2(r)) {
    Colorer(l, couleur(2));
    TexteCumul(l, r, R::ColonneTri2());
  } else {
    l.Mois = R::TexteMois(r);
    l.Jour = R::TexteJour(r);
    l.Date = R::TexteDate(r);
    l.Debut = R::TexteDebutCours(r);
    l.Professeur = R::TexteProfesseur(r);
    l.Matiere = R::TexteMatiere(r);
    l.Classe = R::TexteClasses(r);
    l.Site = R::TexteSite(r);
    l.Motif = R::TexteMotif(r);
    l.Remplacant = R::TexteRemplacant(r);
    l.Statut = StatutTexte(r.Motif);
    l.AvecImageStatut = !l.Statut.empty();
    l.CouleurMatiere = static_cast<std::uint32_t>(r.CouleurMatiere);
    l.CouleurMotif = WinMotifAbsence::CouleurMotifAbsence(r.Motif);
    // In a co-taught course the teacher of rank 0 has the icon on the left and later ones have it
    // elsewhere. A later one with no duration, such as rank 1 with Duree 0, loses the icon and is
    // written in italics.
    if (r.CoEnseignement) {
      l.AvecIcone = true;
      l.IconeAGauche = r.RangProfesseur == 0;
      if (r.RangProfesseur != 0 && r.Duree == 0) {
        l.AvecIcone = false;
        l.Italique = true;
      }
    }
    // Also true for rows that are not co-taught, since IconeAGauche is false by default.
    l.AvecCarreMotif = !l.IconeAGauche;
  }
  return l;
}

}  // namespace

std::vector<TColonneImpressionAbsence>& Colonnes() { return colonnes; }

TColonneImpressionAbsence* Colonne(const std::string& nom) {
  for (TColonneImpressionAbsence& c : colonnes)
    if (c.Nom == nom) return &c;
  return nullptr;
}

// A column without a short key falls back to its long title; a short title is not cut.
std::string TitreCourt(const TColonneImpressionAbsence& c) {
  const TDefinition* d = Definition(c.Nom);
  if (!d || !d->Court) return TitreLong(c);
  return Traduire(d->Court);
}

std::string TitreLong(const TColonneImpressionAbsence& c) {
  const TDefinition* d = Definition(c.Nom);
  // A column missing from the definitions has no key, so it keeps the title it already holds.
  if (!d) return c.Titre;
  std::string t = Traduire(d->Long);
  if (t.size() > 20) t.resize(20);
  return t;
}

TAlignement Alignement(const TColonneImpressionAbsence& c) {
  const TDefinition* d = Definition(c.Nom);
  return d ? d->Alignement : Gauche;
}

// The pointer refers into the line itself and must not outlive it. An unknown name gives nullptr,
// as the colour column does.
const std::string* TexteDeColonne(const TLigneImpressionAbsence& l, const std::string& nom) {
  if (nom == "ColAbsMois") return &l.Mois;
  if (nom == "ColAbsJour") return &l.Jour;
  if (nom == "ColAbsDate") return &l.Date;
  if (nom == "ColAbsDebut") return &l.Debut;
  if (nom == "ColAbsDuree") return &l.Duree;
  if (nom == "ColAbsProf") return &l.Professeur;
  if (nom == "ColAbsMatiere") return &l.Matiere;
  if (nom == "ColAbsClasse") return &l.Classe;
  if (nom == "ColAbsSite") return &l.Site;
  if (nom == "ColAbsMotif") return &l.Motif;
  if (nom == "ColAbsStatut") return &l.Statut;
  if (nom == "ColAbsRemplace") return &l.Remplacant;
  return nullptr;
}

// Updates columns already in the list and adds none: a record with an unknown name is skipped, and
// a column absent from the file keeps its flag and rank. After a short read the records already
// applied stay applied, so the caller has to restore the defaults.
bool LireColonnes(std::istream& flux) {
  std::uint8_t n[4] = {};
  bool ok = FIO::Services.ProcLireBloc(flux, n, 4);
  const auto nombre = static_cast<std::int32_t>(OctetsFichier::Lire32(n));
  // A count of 0x80000000 or more turns negative in the cast and is refused.
  ok = ok && nombre >= 0;
  for (std::int32_t i = 0; ok && i < nombre; ++i) {
    std::uint8_t b[TailleEnregistrement] = {};
    ok = FIO::Services.ProcLireBloc(flux, b, static_cast<std::int32_t>(TailleEnregistrement));
    if (!ok) break;
    TColonneImpressionAbsence* c = Colonne(OctetsFichier::LireTexte<30>(b).str());
    if (!c) continue;
    // Only the printed bit comes from the file; availability depends on the current base. With
    // Options 3 and a file byte of 2, the result is 2: available, not printed.
    c->Options = static_cast<std::uint8_t>((c->Options & ~OptionImprimee) | (b[31] & OptionImprimee));
    // The width stored at offset 60 is not read back, so widths keep coming from the definitions.
    c->Rang = static_cast<std::int32_t>(OctetsFichier::Lire32(b + 56));
  }
  // Titles come from their keys whatever the file held.
  InitialiserTitresColonnes();
  if (ok) Renumeroter();
  return ok;
}

bool EcrireColonnes(std::ostream& flux) {
  std::uint8_t n[4];
  OctetsFichier::Ecrire32(n, static_cast<std::uint32_t>(colonnes.size()));
  bool ok = FIO::Services.ProcEcrireBloc(flux, n, 4);
  for (const TColonneImpressionAbsence* c : ParNom()) {
    if (!ok) break;
    // Zeroed for each record, so the unused bytes between the title and the rank at offset 56 are
    // written as zeros. The options byte at 31 follows the 30-character name field, and
    // LireColonnes uses the same offsets.
    std::uint8_t b[TailleEnregistrement] = {};
    ShortString<30> nom;
    nom.Assigner(c->Nom);
    OctetsFichier::EcrireTexte(b, nom);
    b[31] = c->Options;
    ShortString<20> titre;
    titre.Assigner(c->Titre);
    OctetsFichier::EcrireTexte(b + 32, titre);
    OctetsFichier::Ecrire32(b + 56, static_cast<std::uint32_t>(c->Rang));
    OctetsFichier::Ecrire32(b + 60, static_cast<std::uint32_t>(c->Largeur));
    ok = FIO::Services.ProcEcrireBloc(flux, b, static_cast<std::int32_t>(TailleEnregistrement));
  }
  return ok;
}

void InitialiserTitresColonnes() {
  for (TColonneImpressionAbsence& c : colonnes) c.Titre = TitreLong(c);
}

// Makes every column available again, sites included, so DefinirDisponibilites has to be called
// after it when the base has no sites.
void ReinitialiserColonnes() {
  colonnes.clear();
  std::int32_t rang = 1;
  for (const TDefinition& d : Definitions)
    colonnes.push_back({d.Nom, OptionImprimee | OptionDisponible, {}, rang++, d.Largeur});
  InitialiserTitresColonnes();
}

// Leaves the printed flag and the rank alone, so the choice made for the site column comes back
// with the sites.
void DefinirDisponibilites(bool avecSites) {
  for (TColonneImpressionAbsence& c : colonnes) {
    const bool disponible = c.Nom != "ColAbsSite" || avecSites;
    c.Options = static_cast<std::uint8_t>(disponible ? c.Options | OptionDisponible
                                                     : c.Options & ~OptionDisponible);
  }
}

std::vector<TColonneImpressionAbsence*> ParRang(bool imprimees) {
  std::vector<TColonneImpressionAbsence*> v;
  for (TColonneImpressionAbsence& c : colonnes)
    if ((c.Options & OptionDisponible) && ((c.Options & OptionImprimee) != 0) == imprimees)
      v.push_back(&c);
  std::stable_sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return a->Rang < b->Rang; });
  return v;
}

// Ranks are handed out from 1 across both lists. With two printed names and one other, all
// distinct and available, these get 1, 2 and 3, and the ten remaining columns get 4 to 13.
void AppliquerChoix(const std::vector<std::string>& imprimees,
                    const std::vector<std::string>& autres) {
  std::vector<bool> rangee(colonnes.size(), false);
  std::int32_t rang = 1;
  const auto ranger = [&](const std::string& nom, bool imprimee) {
    TColonneImpressionAbsence* c = Colonne(nom);
    // An unavailable column named in a list is passed over and keeps its printed flag; it gets its
    // rank in the last loop.
    if (!c || !(c->Options & OptionDisponible)) return;
    const auto i = static_cast<std::size_t>(c - colonnes.data());
    // The first mention wins: a duplicate takes no second rank, and a name in both lists stays
    // printed.
    if (rangee[i]) return;
    rangee[i] = true;
    c->Rang = rang++;
    c->Options = static_cast<std::uint8_t>(imprimee ? c->Options | OptionImprimee
                                                    : c->Options & ~OptionImprimee);
  };
  for (const std::string& n : imprimees) ranger(n, true);
  for (const std::string& n : autres) ranger(n, false);
  // Whatever neither list held (the unavailable columns) follows, in name order.
  for (TColonneImpressionAbsence* c : ParNom()) {
    const auto i = static_cast<std::size_t>(c - colonnes.data());
    if (!rangee[i]) c->Rang = rang++;
  }
}

// Black and white drops the colour column from this result only; its printed flag is unchanged.
std::vector<const TColonneImpressionAbsence*> ColonnesImprimees(bool noirEtBlanc) {
  std::vector<const TColonneImpressionAbsence*> v;
  for (const TColonneImpressionAbsence* c : ParRang(true))
    if (!(noirEtBlanc && c->Nom == "ColAbsCouleur")) v.push_back(c);
  return v;
}

TLigneImpressionAbsence LigneTitres() {
  TLigneImpressionAbsence l;
  l.Genre = 0;
  l.Gras = true;
  l.CouleurFond = 0xC0C0C0;
  l.Mois = Traduire("FicrsabsMois");
  l.Jour = Traduire("FicrsabsJour");
  l.Date = Traduire("FicrsabsDate");
  l.Debut = Traduire("FicrsabsDebutCours");
  l.Duree = Traduire("FicrsabsDureeCours");
  l.Professeur = Traduire("WinConstProfesseur");
  l.Matiere = Traduire("WinConstMatiere");
  l.Classe = Traduire("WinConstClasse");
  l.Site = Traduire("FicrsabsSite");
  l.Motif = Traduire("FicrsabsMotif");
  l.Statut = Traduire("FicrsabsStatut");
  l.Remplacant = Traduire("FicrsabsRemplacant");
  return l;
}

std::size_t ConstruireLignes(TLignesImpressionAbsence& lignes, const TJeuxCouleurs& jeu) {
  const std::vector<std::size_t> ordre = R::Ordre();
  // With no rows nothing is added, not even a title line.
  if (ordre.empty()) return 0;
  const int parPage = lignes.LignesParPage();
  const auto ajouter = [&lignes](TLigneImpressionAbsence l) {
    // Numbers start at 1 and count title lines as well.
    l.Numero = static_cast<std::int32_t>(lignes.Nombre() + 1);
    lignes.Ajouter(std::move(l));
  };
  ajouter(LigneTitres());
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    ajouter(LigneDeRang(R::Lignes()[ordre[k]], jeu));
    if (parPage > 0 && lignes.Nombre() % static_cast<std::uint32_t>(parPage) == 0 &&
        k + 1 < ordre.size())
      ajouter(LigneTitres());
  }
  return ordre.size();
}

std::string TextePeriode() {
  std::string t = Traduire("FicRsAbsLabelDu");
  t += ' ';
  t += FormatDateTime("dd/mm/yyyy", WinAbsen::DateDebutAbsences);
  // The casts drop the time of day, so two moments of the same day print as a single date.
  if (static_cast<std::int64_t>(WinAbsen::DateFinAbsences) !=
      static_cast<std::int64_t>(WinAbsen::DateDebutAbsences)) {
    t += ' ';
    t += Traduire("FicRsAbsLabelAu");
    t += ' ';
    t += FormatDateTime("dd/mm/yyyy", WinAbsen::DateFinAbsences);
  }
  return t;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The columns must exist before the settings are read, since LireColonnes would skip every
  // record on an empty list.
  ReinitialiserColonnes();
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ImpCoursNonAssures,
                                          {&LireColonnes, &EcrireColonnes, &ReinitialiserColonnes});
}

void Finaliser() {
  // The callbacks are withdrawn before the list is emptied, so that a save cannot write a section
  // with no columns.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ImpCoursNonAssures, {});
  colonnes.clear();
}

}  // namespace zem::WinImpAbsencesCoursNonAssures
