/*
 * Builds the rows of the forecast structures table for one level, in a class mode fed by the
 * services of the planned classes and a formation mode fed by the structure records. In both modes
 * Remplir empties the rows, inserts one per structure, sorts them, then adds total rows, which
 * carry number 0, and sorts again. The sorted rows stay in lignes_, while affichage_ holds the
 * order shown and courante_ the row in hand. The text methods read that current row, so
 * AllerALaLigne or ChercherLigneStructure has to come first. The closing routines read and store
 * headcounts and compute structure counts.
 */
#include "model/forecast/WinAffStructurePrev.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/ListeLocale.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

namespace Str = WinStructureClassePrev;
namespace SCP = WinServiceClassePrev;
namespace RSF = WinRelationServicesClassePrev;
namespace RSM = WinRelationServiceClassePrevMatiereMef;
namespace Liens = WinRelationStructureServiceClassePrev;

// Initialiser registers these texts under their keys, which the messages below use to fetch them;
// the %d takes the number of structures that could not be computed.
const Traduction::TTexte TextesAffStructure[] = {
    {"WinAffStructurePrevEffectifInvalide",
     "L'effectif doit être un nombre entier, 0 ou plus."},
    {"WinAffStructurePrevCartoucheDisc", "Disc."},
    {"WinStructurePRVNLigneIncalculable",
     "Le nombre de classes ou de groupes de %d structure(s) n'a pas pu être calculé : "
     "leurs formations ne donnent pas d'effectif par classe ou par groupe."},
};

// Rows keep ranks in an index instead of record numbers, so comparing two integers sorts by that
// index. Rank 0 stands for no record or a table that is not open, and NumeroAu turns it back into
// number 0.
std::uint32_t RangDans(void* handle, std::uint32_t numero, std::uint32_t index) {
  return handle && numero != 0 ? Xi::RangDe(handle, numero, index) : 0;
}
std::uint32_t NumeroAu(void* handle, std::uint32_t rang, std::uint32_t index) {
  return handle && rang != 0 ? Xi::NumeroAuRang(handle, rang, index) : 0;
}

std::uint32_t RangDiscipline(std::uint32_t d) {
  return RangDans(WinDiscipline::Unite().Handle(), d, WinDiscipline::IndexNom);
}
std::uint32_t RangPonderation(std::uint32_t p) {
  return RangDans(WinPonderation::Unite().Handle(), p, WinPonderation::IndexValeur);
}
std::uint32_t MatiereAuRang(std::uint32_t rang) {
  return NumeroAu(WinMatiere::Unite().Handle(), rang, WinMatiere::IndexLibelleCode);
}
std::uint32_t DisciplineAuRang(std::uint32_t rang) {
  return NumeroAu(WinDiscipline::Unite().Handle(), rang, WinDiscipline::IndexNom);
}
std::uint32_t PonderationAuRang(std::uint32_t rang) {
  return NumeroAu(WinPonderation::Unite().Handle(), rang, WinPonderation::IndexValeur);
}

std::string TexteDuree(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, false);
}

// Compares byte by byte after lowering the case; the bytes are taken as unsigned so that accented
// letters do not turn negative and sort before the plain ones. When one text begins the other the
// shorter comes first: "ab" against "ABC" gives -1.
int ComparerSansCasse(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(MinusculeAnsi(a[i]));
    const auto cb = static_cast<unsigned char>(MinusculeAnsi(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The codes of the formations at those ranks of their codes' order.
std::string CodesDesRangs(const std::set<std::uint32_t>& rangs) {
  // The set is already in ascending rank, so appending at the end keeps the codes in their order
  // and without duplicates.
  Traces::TListeLocale liste;
  for (const std::uint32_t r : rangs) Traces::AjouterEnFin(r, liste.L);
  std::string texte;
  WinMEF::TexteCodesMEF(liste.L, texte);
  return texte;
}

}  // namespace

// What a structure of planned classes reaches through its services.
struct TServiceLu {
  std::uint32_t Service = 0;
  std::uint32_t Classe = 0;
  std::int32_t Effectif = 0;
  std::set<std::uint32_t> MEFs;
};
// A snapshot of one structure taken before the totals are made, so that the headcounts can be
// shared out without walking the tables again for each pair of rows.
struct TStructureLue {
  // At -1 the structure has no headcount of its own and those of its services are used; 0 is a
  // real headcount.
  std::int32_t EffectifPropre = -1;
  bool PlusieursServices = false;
  std::vector<std::uint32_t> Classes;
  std::vector<TServiceLu> Services;
  std::set<std::uint32_t> MEFs;
  // Keyed by relation because several services may reach the same one; its headcount must then
  // count once.
  std::map<std::uint32_t, std::int32_t> Relations;  // relation -> its headcount
};

namespace {

// Walks the services of the structure and, inside, the subject relations of each service. The
// values are read from the current records of the tables, so they are taken before the inner walk
// starts. The callbacks answer false to go on to the next record.
TStructureLue LireStructure(std::uint32_t structure) {
  TStructureLue s;
  s.EffectifPropre = Str::EffectifStructureClassePrev(structure);
  s.PlusieursServices = Str::StructureClassePrevAPlusieursServices(structure);
  s.Classes = Str::ClassesPrevDeStructure(structure);
  Liens::ParcourirServicesDeStructure(structure, [&s] {
    TServiceLu lu;
    lu.Service = SCP::Unite().NumeroCourant();
    lu.Classe = SCP::Unite().ValeurCourante(&TServiceClassePrev::ClassePrev);
    lu.Effectif = SCP::Unite().ValeurCourante(&TServiceClassePrev::Effectif);
    RSM::ParcourirRelationsMatiereMEFDuServiceClassePrev(lu.Service, [&] {
      const std::uint32_t relation = WinRelationMatiereMEF::Unite().NumeroCourant();
      const auto mef = WinRelationMatiereMEF::Unite().ValeurCourante(&TRelationMatiereMEF::MEF);
      lu.MEFs.insert(mef);
      s.MEFs.insert(mef);
      // A relation met again through another service is ignored by emplace, which keeps the first
      // entry.
      s.Relations.emplace(relation, static_cast<std::int32_t>(WinRelationMatiereMEF::Unite().ValeurCourante(
                                        &TRelationMatiereMEF::Effectif)));
      return false;
    });
    s.Services.push_back(std::move(lu));
    return false;
  });
  return s;
}

// One total level of the class-mode build.
struct TCumul {
  std::int32_t EffectifRelations = 0;
  std::int32_t EffectifAttribue = 0;
  std::int32_t Besoins = 0;
  std::int32_t BesoinsPonderes = 0;
  std::set<std::uint32_t> MEF;  // ranks in the formations' codes order
  std::set<std::uint32_t> Relations;

  // Adds one structure row to a running total. Headcounts are gathered at the subject level only,
  // as the discipline and sub-subject totals do not show them.
  void Ajouter(const TLigneStructurePrev& l, const TStructureLue& s, bool niveauMatiere) {
    void* h = WinMEF::Unite().Handle();
    for (const std::uint32_t m : s.MEFs)
      if (const std::uint32_t r = RangDans(h, m, WinMEF::IndexCodes)) MEF.insert(r);
    if (niveauMatiere) {
      // The relation's headcount is added only on its first insertion: a relation of 30 pupils
      // reached by two structures of the subject adds 30, not 60.
      for (const auto& [relation, effectif] : s.Relations)
        if (Relations.insert(relation).second) EffectifRelations += effectif;
      // The value -1 means that no headcount was assigned to the row, and adding it would lower
      // the sum.
      if (l.EffectifAttribue > 0) EffectifAttribue += l.EffectifAttribue;
    }
    Besoins += l.Besoins;
    BesoinsPonderes += l.BesoinsPonderes;
  }
};

}  // namespace

// ---------------------------------------------------------------- the base

TInfosAffichageStructurePrev::TInfosAffichageStructurePrev(bool parClasse)
    : ParClasse(parClasse), AffichageMatiere(WinAffStructurePrev::AffichageMatiereParDefaut) {}

// Forgets the rows and what points into them. Basculees is left alone, so the groups opened or
// closed by hand keep their state when the rows are rebuilt.
void TInfosAffichageStructurePrev::Vider() {
  lignes_.clear();
  affichage_.clear();
  pile_.clear();
  // This index is beyond any row, which makes LigneCourante answer null until a row is chosen.
  courante_ = SIZE_MAX;
  TotalBesoins = TotalBesoinsPonderes = 0;
  AvecPonderation = false;
}

void TInfosAffichageStructurePrev::Inserer(TLigneStructurePrev ligne) {
  lignes_.push_back(std::move(ligne));
}

// The order on which the other methods rely: subject and modality first, then sub-subject, so that
// the rows of a group follow one another and can be handled as a run. The remaining keys only
// order the rows inside a group.
bool TInfosAffichageStructurePrev::AvantRegroupement(const TLigneStructurePrev& a,
                                                     const TLigneStructurePrev& b) const {
  if (a.RangMatiere != b.RangMatiere) return a.RangMatiere < b.RangMatiere;
  if (a.Modalite != b.Modalite) return a.Modalite < b.Modalite;
  if (a.RangSousMatiere != b.RangSousMatiere) return a.RangSousMatiere < b.RangSousMatiere;
  // Totals sort above the rows they sum: the class order puts the
  // discipline first, the formation order the level of the row.
  if (ParClasse) {
    if (a.RangDiscipline != b.RangDiscipline) return a.RangDiscipline < b.RangDiscipline;
    // Levels compare in descending order: 3 for the subject total, 2 for the sub-subject, 1 for
    // the discipline, 0 for a plain structure.
    if (a.NiveauLigne != b.NiveauLigne) return a.NiveauLigne > b.NiveauLigne;
  } else {
    if (a.NiveauLigne != b.NiveauLigne) return a.NiveauLigne > b.NiveauLigne;
    if (a.RangDiscipline != b.RangDiscipline) return a.RangDiscipline < b.RangDiscipline;
  }
  if (a.GenreDuree != b.GenreDuree) return a.GenreDuree < b.GenreDuree;
  if (const int c = ComparerSansCasse(a.TexteClasses, b.TexteClasses)) return c < 0;
  if (a.Duree != b.Duree) return a.Duree < b.Duree;
  return a.RangPonderation < b.RangPonderation;
}

void TInfosAffichageStructurePrev::Trier() {
  // A stable sort keeps rows with equal keys in the order of their insertion, so the display does
  // not change from one filling to the next for the same data.
  std::stable_sort(lignes_.begin(), lignes_.end(),
                   [this](const TLigneStructurePrev& a, const TLigneStructurePrev& b) {
                     return AvantRegroupement(a, b);
                   });
  Reordonner();
}

// Puts the indices of the visible rows first and the hidden ones after them, both in sorted order.
// Positions 1 to NombreLignesVisibles are thus the rows on screen, and a hidden row still has a
// position beyond them. To be called after a change of visibility or of the rows themselves.
void TInfosAffichageStructurePrev::Reordonner() {
  affichage_.clear();
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Visible) affichage_.push_back(i);
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (!lignes_[i].Visible) affichage_.push_back(i);
}

// The visibility is worked out after the filling, because it depends on the new rows and on the
// toggles kept from before.
void TInfosAffichageStructurePrev::DefinirNiveau(std::uint32_t niveau) {
  Niveau = niveau;
  Remplir();
  SetDeploye(Deploye);
}

// Tells whether a row departs from the general open or closed state. A total has no number to
// remember, so it follows the structures after it in the same subject and counts as toggled when
// one of them is. The binary searches need Basculees sorted, which BasculerGroupe ensures.
bool TInfosAffichageStructurePrev::EstBasculee(std::size_t i) const {
  const auto dedans = [this](std::uint32_t n) {
    return std::binary_search(Basculees.begin(), Basculees.end(), n);
  };
  if (lignes_[i].Numero != 0) return dedans(lignes_[i].Numero);
  for (std::size_t j = i + 1; j < lignes_.size() && MemeMatiere(lignes_[i], lignes_[j]); ++j)
    if (lignes_[j].Numero != 0 && dedans(lignes_[j].Numero)) return true;
  return false;
}

void TInfosAffichageStructurePrev::SetDeploye(bool deploye) {
  Deploye = deploye;
  // Level 3 rows stay visible, otherwise a closed subject could not be opened again. The others
  // show when exactly one of the two conditions holds: with Deploye true a toggled row is hidden,
  // with Deploye false it is the only kind shown.
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    lignes_[i].Visible = lignes_[i].NiveauLigne == 3 || (Deploye != EstBasculee(i));
  Reordonner();
}

std::uint32_t TInfosAffichageStructurePrev::NombreLignesVisibles() const {
  return static_cast<std::uint32_t>(
      std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.Visible; }));
}

const TLigneStructurePrev* TInfosAffichageStructurePrev::LigneAffichee(std::uint32_t ligne) const {
  return ligne >= 1 && ligne <= affichage_.size() ? &lignes_[affichage_[ligne - 1]] : nullptr;
}

// Positions start at 1. The row becomes current even when it is a total, but the answer is then
// false, as no structure stands behind it. A position out of range leaves the current row
// unchanged.
bool TInfosAffichageStructurePrev::AllerALaLigne(std::uint32_t ligne) {
  if (ligne < 1 || ligne > affichage_.size()) return false;
  courante_ = affichage_[ligne - 1];
  return lignes_[courante_].Numero != 0;
}

const TLigneStructurePrev* TInfosAffichageStructurePrev::LigneCourante() const {
  return courante_ < lignes_.size() ? &lignes_[courante_] : nullptr;
}

// Gives a position starting at 1, or 0 when the structure has no row. The result can exceed
// NombreLignesVisibles when the row is hidden.
std::uint32_t TInfosAffichageStructurePrev::PositionAffichee(std::uint32_t numero) const {
  if (numero == 0) return 0;
  for (std::size_t p = 0; p < affichage_.size(); ++p)
    if (lignes_[affichage_[p]].Numero == numero) return static_cast<std::uint32_t>(p + 1);
  return 0;
}

// Searches the sorted rows, hidden ones included. Number 0 is refused because it would match the
// first total, and a failed search keeps the current row.
bool TInfosAffichageStructurePrev::ChercherLigneStructure(std::uint32_t numero) {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Numero == numero && numero != 0) {
      courante_ = i;
      return true;
    }
  return false;
}

void TInfosAffichageStructurePrev::RestaurerPositions() {
  if (pile_.empty()) return;
  courante_ = pile_.back();
  pile_.pop_back();
}

bool TInfosAffichageStructurePrev::EstDansSousMatiere() const {
  if (courante_ >= lignes_.size()) return false;
  // Climbs the sorted rows from the current one, itself included, to the nearest sub-subject or
  // subject row. The decrement inside the test lets the unsigned index reach 0: with courante_ at
  // 2 it visits 2, 1 and 0.
  for (std::size_t i = courante_ + 1; i-- > 0;) {
    if (lignes_[i].NiveauLigne == 2) return true;
    if (lignes_[i].NiveauLigne == 3) return false;
  }
  return false;
}

// Opens or closes the subject whose level 3 row is current. The first row below it decides the
// direction, and the whole group then takes the opposite of that row's visibility. A subject with
// nothing below it does not react.
bool TInfosAffichageStructurePrev::BasculerGroupe() {
  if (courante_ >= lignes_.size() || lignes_[courante_].NiveauLigne != 3) return false;
  const TLigneStructurePrev& total = lignes_[courante_];
  const std::size_t premier = courante_ + 1;
  if (premier >= lignes_.size() || !MemeMatiere(total, lignes_[premier])) return false;
  const bool visible = !lignes_[premier].Visible;
  bool change = false;
  for (std::size_t j = premier; j < lignes_.size() && MemeMatiere(total, lignes_[j]); ++j) {
    TLigneStructurePrev& l = lignes_[j];
    change |= l.Visible != visible;
    l.Visible = visible;
    // Total rows change visibility but are not recorded; EstBasculee works out their state from
    // the structures.
    if (l.Numero == 0) continue;
    const auto it = std::lower_bound(Basculees.begin(), Basculees.end(), l.Numero);
    const bool present = it != Basculees.end() && *it == l.Numero;
    // Basculees holds only the structures whose visibility differs from Deploye. Returning to the
    // general state removes the number, departing from it inserts it at the place found by
    // lower_bound, which keeps the list sorted. The two conditions exclude each other, so the
    // iterator is not used after the erase.
    if (visible == Deploye && present) Basculees.erase(it);
    if (visible != Deploye && !present) Basculees.insert(it, l.Numero);
  }
  if (change) Reordonner();
  return change;
}

// ---------------------------------------------------------------- texts

std::string TInfosAffichageStructurePrev::TexteMatiereNumero(std::uint32_t matiere) const {
  if (!WinMatiere::ExisteMatiere(matiere)) return {};
  const std::string code = WinMatiere::CodeMatiere(matiere);
  const std::string libelle = WinMatiere::LibelleMatiere(matiere);
  // Mode 0 gives the code, mode 2 the code and the label, and other values the label alone.
  switch (AffichageMatiere) {
    case 0:
      return code;
    case 2: {
      std::string t = code;
      t += " - ";
      t += libelle;
      return t;
    }
    default:
      return libelle;
  }
}

std::string TInfosAffichageStructurePrev::TexteMatiere() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l ? TexteMatiereNumero(MatiereAuRang(l->RangMatiere)) : std::string();
}

std::string TInfosAffichageStructurePrev::TexteModalite() const {
  const TLigneStructurePrev* l = LigneCourante();
  static const char* const lettres[] = {"", "S", "O", "F", "N", "X"};
  // Modality 0 has no letter, and the bound protects the table of six entries: 1 gives "(S)" and 5
  // gives "(X)".
  if (!l || l->Modalite == 0 || l->Modalite > 5) return {};
  std::string t = "(";
  t += lettres[l->Modalite];
  t += ")";
  return t;
}

std::string TInfosAffichageStructurePrev::TexteDiscipline() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l ? l->TexteDiscipline : std::string();
}

std::string TInfosAffichageStructurePrev::TextePonderation() const {
  const TLigneStructurePrev* l = LigneCourante();
  if (!l || !EstLigneStructure()) return {};
  return WinPonderation::TextePonderation(PonderationAuRang(l->RangPonderation));
}

std::string TInfosAffichageStructurePrev::TexteMEF() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l ? l->TexteMEF : std::string();
}

std::string TInfosAffichageStructurePrev::TexteEffectif() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l ? std::to_string(l->Effectif) : std::string();
}

// The duration goes into one of three columns according to GenreDuree: 0 here, 1 in the split
// column and 2 in the reduced one. The two other columns stay blank for that row.
std::string TInfosAffichageStructurePrev::TexteDureeClasse() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && EstLigneStructure() && l->GenreDuree == 0 ? TexteDuree(l->Duree) : std::string();
}
std::string TInfosAffichageStructurePrev::TexteDureeDedoublee() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && EstLigneStructure() && l->GenreDuree == 1 ? TexteDuree(l->Duree) : std::string();
}
std::string TInfosAffichageStructurePrev::TexteDureeReduite() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && EstLigneStructure() && l->GenreDuree == 2 ? TexteDuree(l->Duree) : std::string();
}
// EstGroupe decides whether the count appears here or in the groups column, and a count of 0 is
// blank in both.
std::string TInfosAffichageStructurePrev::TexteNombreClasses() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && EstLigneStructure() && !l->EstGroupe && l->NombreStructures != 0
             ? std::to_string(l->NombreStructures)
             : std::string();
}
std::string TInfosAffichageStructurePrev::TexteNombreGroupes() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && EstLigneStructure() && l->EstGroupe && l->NombreStructures != 0
             ? std::to_string(l->NombreStructures)
             : std::string();
}
std::string TInfosAffichageStructurePrev::TexteBesoins() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && l->Besoins != 0 ? TexteDuree(l->Besoins) : std::string();
}
std::string TInfosAffichageStructurePrev::TexteBesoinsPonderes() const {
  const TLigneStructurePrev* l = LigneCourante();
  // The test is on the unweighted needs, so both columns are filled or blank together, even when
  // the weighting brings the needs to 0.
  return l && l->Besoins != 0 ? TexteDuree(l->BesoinsPonderes) : std::string();
}

// ---------------------------------------------------------------- class mode

void TInfosAffichageStructureClassePrev::AjouterLigne(std::uint32_t service,
                                                      std::uint32_t structure) {
  // A service with child services gives no row, since its children carry the structures. That test
  // comes first so that such a parent does not mark the structure as seen. A structure gathering
  // several services then gets a single row, from the first of them reached.
  if (RSF::NombreDeServicesFils(service) != 0 || !numeros_.insert(structure).second) return;
  auto& S = SCP::Unite();
  TLigneStructurePrev l;
  l.Numero = structure;
  l.Service = service;
  const std::uint32_t ponderation = S.Valeur(service, &TServiceClassePrev::Ponderation);
  l.RangPonderation = RangPonderation(ponderation);
  const std::int32_t valeur = WinPonderation::ValeurPonderation(ponderation);
  if (valeur != WinPonderation::ValeurNeutre) AvecPonderation = true;
  l.Effectif = Str::EffectifCalculeStructureClassePrev(structure);
  l.RangSousMatiere = WinMatiere::RangMatiere(S.Valeur(service, &TServiceClassePrev::Matiere));
  const std::uint32_t discipline = Str::DisciplineStructureClassePrev(structure);
  l.RangDiscipline = RangDiscipline(discipline);
  l.TexteDiscipline = WinDiscipline::NomDiscipline(discipline).substr(0, 25);
  l.GenreDuree = Str::GenreDureeStructureClassePrev(structure);
  {
    // The text is that of the current structure, so the table has to move, and this runs inside a
    // walk that reads the same table. The guard covers only this move.
    TGardePosition garde(Str::Unite());
    if (Str::AllerALaStructureClassePrev(structure))
      l.TexteClasses = Str::TexteClassesStructureClassePrevCourante();
  }
  // A sub-service is filed under the subject and modality of its parent, while its own subject
  // serves as sub-subject. For a service that is itself a parent both ranks come from the same
  // subject.
  std::uint32_t pere = service;
  if (!S.Valeur(service, &TServiceClassePrev::EstPere)) {
    pere = RSF::ServicePereDuServiceClassePrev(service);
    l.EstSousService = true;
  }
  l.RangMatiere = WinMatiere::RangMatiere(S.Valeur(pere, &TServiceClassePrev::Matiere));
  l.Modalite = S.Valeur(pere, &TServiceClassePrev::ModaliteDElection);
  l.Duree = SCP::DureeServiceClassePrev(service, l.GenreDuree);
  l.EstGroupe = l.GenreDuree != 0 || Str::StructureClassePrevAPlusieursServices(structure);
  l.NombreStructures = Str::NombreStructuresStructureClassePrev(structure);
  // The product is made in 64 bits and clamped before it is narrowed: 3 structures of 120 minutes
  // need 360 minutes.
  l.Besoins = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{l.Duree} * l.NombreStructures, 0, 0x7FFFFFFF));
  l.BesoinsPonderes = WinPonderation::AppliquerPonderation(l.Besoins, valeur);
  // Marks the row as having received no headcount yet; RepartirEffectifs tells it apart from an
  // assigned 0.
  l.EffectifAttribue = -1;
  Inserer(std::move(l));
}

// The order of the steps matters. Sharing out the headcounts needs sorted rows, and the totals
// need the headcounts shared out. The snapshots are taken before any total exists, while the rows
// still have a structure number.
void TInfosAffichageStructureClassePrev::Remplir() {
  Vider();
  numeros_.clear();
  std::vector<std::uint32_t> services;
  WinClassePrev::ParcourirClassesPrevDuNiveau(Niveau, [&services] {
    SCP::ParcourirServicesClassePrevDeLaClassePrev(
        WinClassePrev::Unite().NumeroCourant(),
        [&services] {
          const std::uint32_t s = SCP::Unite().NumeroCourant();
          // A service can be reached through more than one planned class; it is kept once, in the
          // order of the first meeting.
          if (std::find(services.begin(), services.end(), s) == services.end())
            services.push_back(s);
          return false;
        },
        true);
    return false;
  });
  for (const std::uint32_t s : services)
    Liens::ParcourirStructuresDeServiceClassePrev(s, [this, s] {
      AjouterLigne(s, Str::Unite().NumeroCourant());
      return false;
    });
  Trier();
  TStructuresLues lues;
  for (const auto& l : lignes_) lues.emplace(l.Numero, LireStructure(l.Numero));
  RepartirEffectifs(lues);
  CalculerTotaux(lues);
}

// Gives the headcount of a class to one structure of the subject, so that pupils split between
// several structures are not added twice. For a class of 30 with one row of 30 and one of 15, the
// first row receives 30, the class is noted as counted for its formations, and the second row adds
// nothing: the subject shows 30, not 45.
void TInfosAffichageStructureClassePrev::RepartirEffectifs(TStructuresLues& lues) {
  std::set<std::pair<std::uint32_t, std::uint32_t>> comptes;  // (class, MEF)
  std::size_t debut = 0;  // the first row of the current subject
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    if (i > 0 && !MemeMatiere(lignes_[i - 1], lignes_[i])) {
      // The pairs already counted hold for one subject only; the same pupils count again in the
      // next one.
      comptes.clear();
      debut = i;
    }
    const TStructureLue& ici = lues[lignes_[i].Numero];
    for (const std::uint32_t c : ici.Classes) {
      const bool dejaCompte = std::any_of(ici.MEFs.begin(), ici.MEFs.end(), [&](std::uint32_t m) {
        return comptes.count({c, m}) != 0;
      });
      // One formation of the row already counted for this class is enough to skip it.
      if (dejaCompte) continue;
      std::size_t garde = SIZE_MAX;
      std::int32_t meilleur = 0;
      // The search covers the whole subject, rows above the current one included, because the
      // structure with the largest headcount for this class may stand anywhere in it.
      for (std::size_t j = debut; j < lignes_.size() && MemeMatiere(lignes_[i], lignes_[j]); ++j) {
        const TStructureLue& autre = lues[lignes_[j].Numero];
        for (const TServiceLu& s : autre.Services) {
          if (s.Classe != c) continue;
          const bool atteint = std::any_of(s.MEFs.begin(), s.MEFs.end(), [&](std::uint32_t m) {
            return ici.MEFs.count(m) != 0;
          });
          // A service of the same class counts only when it shares a formation with the row being
          // handled.
          if (!atteint) continue;
          const std::int32_t effectif = autre.EffectifPropre >= 0 ? autre.EffectifPropre : s.Effectif;
          // A later candidate of the same headcount wins only over a
          // structure gathering several services.
          if (garde == SIZE_MAX || effectif > meilleur ||
              (effectif == meilleur && lues[lignes_[garde].Numero].PlusieursServices)) {
            garde = j;
            meilleur = effectif;
          }
          // One matching service per structure is enough; going on would compare the structure
          // with itself.
          break;
        }
      }
      if (garde == SIZE_MAX) continue;
      TLigneStructurePrev& g = lignes_[garde];
      // The first share replaces the -1 mark, the later ones are added: shares of 28 and 30 give
      // 58, not 57.
      g.EffectifAttribue = g.EffectifAttribue == -1 ? meilleur : g.EffectifAttribue + meilleur;
      const TStructureLue& lue = lues[g.Numero];
      // With headcounts by service only this class is settled. A headcount of the structure's own
      // covers its classes together, so they are marked at once, or the same number would be added
      // again for the next class.
      if (lue.EffectifPropre == -1) {
        for (const std::uint32_t m : lue.MEFs) comptes.insert({c, m});
      } else {
        for (const std::uint32_t c2 : lue.Classes)
          for (const std::uint32_t m : lue.MEFs) comptes.insert({c2, m});
      }
    }
  }
}

// Reads the sorted rows once and closes a group when its key changes. A subject total is made for
// each subject, but totals by sub-subject or discipline only where there are at least two to tell
// apart. With disciplines A, A, B in a single sub-subject, the change to B closes A, the end
// closes B, then the subject: three totals.
void TInfosAffichageStructureClassePrev::CalculerTotaux(TStructuresLues& lues) {
  std::vector<TLigneStructurePrev> totaux;
  TCumul cumuls[4];  // 1 discipline, 2 sub-subject, 3 subject
  bool totauxDiscipline = false, totauxSousMatiere = false;
  const TLigneStructurePrev* groupe = nullptr;

  // The keys come from groupe, the last row of the group being closed, so the closing has to
  // happen before groupe moves on to the next row.
  const auto total = [&](std::uint8_t niveau, const TCumul& c) {
    TLigneStructurePrev t;
    t.Visible = true;
    t.NiveauLigne = niveau;
    t.RangMatiere = groupe->RangMatiere;
    t.Modalite = groupe->Modalite;
    t.TexteMEF = CodesDesRangs(c.MEF);
    t.Besoins = c.Besoins;
    t.BesoinsPonderes = c.BesoinsPonderes;
    t.EffectifAttribue = -1;
    return t;
  };
  const auto fermerDiscipline = [&] {
    TLigneStructurePrev t = total(1, cumuls[1]);
    t.RangSousMatiere = groupe->RangSousMatiere;
    t.RangDiscipline = groupe->RangDiscipline;
    totaux.push_back(std::move(t));
    // Records that the discipline changed inside the sub-subject, so that the last discipline also
    // gets its total when the outer group closes.
    totauxDiscipline = true;
  };
  const auto fermerSousMatiere = [&] {
    const bool avecDisciplines = totauxDiscipline;
    if (totauxDiscipline) fermerDiscipline();
    TLigneStructurePrev t = total(2, cumuls[2]);
    t.RangSousMatiere = groupe->RangSousMatiere;
    // With a single discipline the sub-subject total carries it itself. Otherwise the rank stays
    // 0, which shows no discipline and sorts the total above the rows it sums.
    if (!avecDisciplines) t.RangDiscipline = groupe->RangDiscipline;
    totaux.push_back(std::move(t));
    totauxDiscipline = false;
    totauxSousMatiere = true;
  };
  const auto fermerMatiere = [&] {
    // The innermost open groups are closed first. The sub-subject closes its own pending
    // discipline, so only one of the two calls is needed.
    if (totauxSousMatiere)
      fermerSousMatiere();
    else if (totauxDiscipline)
      fermerDiscipline();
    TLigneStructurePrev t = total(3, cumuls[3]);
    if (!totauxSousMatiere) t.RangSousMatiere = groupe->RangSousMatiere;
    if (!totauxDiscipline) t.RangDiscipline = groupe->RangDiscipline;
    std::int64_t effectifMEF = 0;
    void* h = WinMEF::Unite().Handle();
    for (const std::uint32_t r : cumuls[3].MEF)
      effectifMEF += WinMEF::EffectifMEF(NumeroAu(h, r, WinMEF::IndexCodes));
    // The smaller of two sums: the headcounts of the relations reached, and those of the
    // formations concerned. Relations adding up to 70 for formations of 60 pupils give 60.
    t.EffectifMEF =
        static_cast<std::int32_t>(std::min<std::int64_t>(cumuls[3].EffectifRelations, effectifMEF));
    // The sum of the assigned headcounts, not that of the rows' own headcounts, in which a class
    // split into groups would appear several times.
    t.Effectif = cumuls[3].EffectifAttribue;
    // The grand totals grow at the subject level only, where a structure enters exactly one sum.
    TotalBesoins += t.Besoins;
    TotalBesoinsPonderes += t.BesoinsPonderes;
    totaux.push_back(std::move(t));
    totauxDiscipline = totauxSousMatiere = false;
  };

  for (const TLigneStructurePrev& l : lignes_) {
    // The tests go from the outer key to the inner one, since a change of subject also ends the
    // sub-subject and the discipline. The totals reset are those of the level that changed and of
    // the levels inside it.
    if (!groupe || !MemeMatiere(*groupe, l)) {
      if (groupe) fermerMatiere();
      cumuls[1] = cumuls[2] = cumuls[3] = TCumul{};
    } else if (groupe->RangSousMatiere != l.RangSousMatiere) {
      fermerSousMatiere();
      cumuls[1] = cumuls[2] = TCumul{};
    } else if (groupe->RangDiscipline != l.RangDiscipline) {
      fermerDiscipline();
      cumuls[1] = TCumul{};
    }
    groupe = &l;
    const TStructureLue& lue = lues[l.Numero];
    cumuls[1].Ajouter(l, lue, false);
    cumuls[2].Ajouter(l, lue, false);
    cumuls[3].Ajouter(l, lue, true);
  }
  if (groupe) fermerMatiere();
  // Inserted only now because groupe and the loop refer to elements of lignes_, which an insertion
  // could move. The sort then brings them above their rows.
  for (auto& t : totaux) Inserer(std::move(t));
  Trier();
}

// Also makes the service and the structure of the row current in their tables. True only for a
// structure row whose two records were reached.
bool TInfosAffichageStructureClassePrev::AllerALaLigne(std::uint32_t ligne) {
  if (!TInfosAffichageStructurePrev::AllerALaLigne(ligne)) return false;
  const TLigneStructurePrev& l = lignes_[courante_];
  if (l.NiveauLigne != 0) return false;
  return SCP::AllerAuServiceClassePrev(l.Service) && Str::AllerALaStructureClassePrev(l.Numero);
}

bool TInfosAffichageStructureClassePrev::EstLigneStructure() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && l->NiveauLigne == 0;
}

bool TInfosAffichageStructureClassePrev::EstEnExces() const {
  const TLigneStructurePrev* l = LigneCourante();
  // The count held by the row is compared with the one computed afresh for the structure.
  return l && l->NiveauLigne == 0 &&
         l->NombreStructures > Str::CalculerNombreStructures(l->Numero);
}

std::string TInfosAffichageStructureClassePrev::TexteMatiere() const {
  const TLigneStructurePrev* l = LigneCourante();
  if (!l) return {};
  // Only subject and sub-subject totals name a subject, the second as "subject > sub-subject".
  // Discipline totals and structure rows leave the column blank.
  if (l->NiveauLigne == 3) return TInfosAffichageStructurePrev::TexteMatiere();
  if (l->NiveauLigne != 2) return {};
  std::string t = TInfosAffichageStructurePrev::TexteMatiere();
  t += " > ";
  t += TexteMatiereNumero(MatiereAuRang(l->RangSousMatiere));
  return t;
}

std::string TInfosAffichageStructureClassePrev::TexteDiscipline() const {
  const TLigneStructurePrev* l = LigneCourante();
  // Read again from the rank instead of the text kept in the row, which is cut at 25 characters
  // and is not filled for totals. Rank 0 gives a blank.
  return l && l->RangDiscipline != 0
             ? WinDiscipline::NomDiscipline(DisciplineAuRang(l->RangDiscipline))
             : std::string();
}

std::string TInfosAffichageStructureClassePrev::TexteClasses() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l ? l->TexteClasses : std::string();
}

std::string TInfosAffichageStructureClassePrev::TexteEffectif() const {
  const TLigneStructurePrev* l = LigneCourante();
  // Sub-subject and discipline totals receive no headcount, so their column is blank instead of
  // showing a misleading 0.
  return l && (l->NiveauLigne == 0 || l->NiveauLigne == 3) ? std::to_string(l->Effectif)
                                                           : std::string();
}

bool TInfosAffichageStructureClassePrev::PeutRegrouper() const {
  return Selection.size() >= 2 && Str::PeutRegrouperStructuresClassePrev(Selection);
}

bool TInfosAffichageStructureClassePrev::Regrouper() {
  return PeutRegrouper() && Str::RegrouperStructuresClassePrev(Selection);
}

bool TInfosAffichageStructureClassePrev::PeutDegrouper() const {
  // The test for an empty selection is needed because all_of answers true on an empty range.
  return !Selection.empty() &&
         std::all_of(Selection.begin(), Selection.end(),
                     [](std::uint32_t s) { return Str::StructureClassePrevAPlusieursServices(s); });
}

void TInfosAffichageStructureClassePrev::Degrouper() {
  for (const std::uint32_t s : Selection) Str::EclaterStructureClassePrev(s);
}

// ---------------------------------------------------------------- formation mode

namespace {
namespace StrPRV = WinStructurePRV;
namespace LiensDiscPRV = WinRelationDisciplineStructurePRV;
// Both shown and compared: CalculerDisciplines recognises a structure of several disciplines by
// this text, so the two uses must share the constant.
constexpr const char* DisciplinesMelees = "XXXX";

// Stored counts are unsigned; above the largest signed value they are held at it instead of
// turning negative.
std::int32_t EntierStructurePRV(std::uint32_t v) { return static_cast<std::int32_t>(std::min<std::uint32_t>(v, 0x7FFFFFFF)); }
}  // namespace

// The totals need the first sort, and the disciplines come last because they depend on the final
// place of the rows.
void TInfosAffichageStructureMefPrev::Remplir() {
  Vider();
  mefs_.clear();
  auto& S = StrPRV::Unite();
  if (!S.Handle()) return;
  StrPRV::ParcourirStructuresPRVDuNiveau(Niveau, [this, &S] {
    // The record is copied so that the values read below do not depend on the table's buffer while
    // other records are consulted.
    const TStructurePRV x = *S.Tampon();
    // A structure without duration gives no row and adds nothing to the needs.
    if (x.DureeMEF == 0) return false;
    TLigneStructurePrev l;
    l.Numero = S.NumeroCourant();
    l.RangMatiere = WinMatiere::RangMatiere(x.Matiere);
    l.RangSousMatiere = WinMatiere::RangMatiere(x.SousMatiere);
    l.RangDiscipline = RangDiscipline(x.Discipline);
    l.RangPonderation = RangPonderation(x.Ponderation);
    const std::int32_t valeur = WinPonderation::ValeurPonderation(x.Ponderation);
    if (valeur != WinPonderation::ValeurNeutre) AvecPonderation = true;
    l.Duree = EntierStructurePRV(x.DureeMEF);
    l.GenreDuree = x.GenreDuree;
    l.NombreStructures = EntierStructurePRV(x.GenreDuree != 0 ? x.NombreGroupes : x.NombreClasses);
    // Classes and groups are added before multiplying: 4 groups and no class at 90 minutes need
    // 360 minutes. CalculerNombreStructures fills one count and sets the other to 0, so its result
    // enters only once.
    l.Besoins = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        (std::int64_t{x.NombreGroupes} + x.NombreClasses) * x.DureeMEF, 0, 0x7FFFFFFF));
    l.BesoinsPonderes = WinPonderation::AppliquerPonderation(l.Besoins, valeur);
    l.EstGroupe = x.GenreDuree == 1 || x.GenreDuree == 2;
    l.Modalite = x.Modalite;
    l.Effectif = EntierStructurePRV(StrPRV::EffectifRelationsStructurePRVCourante());
    // The ranks are kept by structure because the totals merge them later; merging the ready texts
    // would repeat codes.
    std::set<std::uint32_t>& rangs = mefs_[l.Numero];
    void* h = WinMEF::Unite().Handle();
    WinRelationStructureMatiereMEF::ParcourirMEFDeLaStructurePRVCourante([&rangs, h] {
      if (const std::uint32_t r = RangDans(h, WinMEF::Unite().NumeroCourant(), WinMEF::IndexCodes))
        rangs.insert(r);
      return false;
    });
    l.TexteMEF = CodesDesRangs(rangs);
    l.EffectifAttribue = -1;
    // Here the grand totals grow with the structure rows, so CalculerTotaux must not add to them.
    // They stop at the largest 32-bit value instead of wrapping.
    TotalBesoins = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{TotalBesoins} + l.Besoins, 0x7FFFFFFF));
    TotalBesoinsPonderes = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{TotalBesoinsPonderes} + l.BesoinsPonderes, 0x7FFFFFFF));
    Inserer(std::move(l));
    return false;
  });
  Trier();
  CalculerTotaux();
  CalculerDisciplines();
}

void TInfosAffichageStructureMefPrev::CalculerTotaux() {
  // The structure rows are in grouping order: each subject (and modality)
  // is a run, each of its sub-subjects a run inside it.
  std::vector<TLigneStructurePrev> totaux;
  // Sums the rows from debut up to but not including fin. For a subject total the sub-subject rank
  // stays 0, which puts it first; if a structure also has rank 0 there, the higher level still
  // sorts the total above it.
  const auto total = [this](std::size_t debut, std::size_t fin, std::uint8_t niveau) {
    TLigneStructurePrev t;
    t.Visible = true;
    t.NiveauLigne = niveau;
    t.RangMatiere = lignes_[debut].RangMatiere;
    t.Modalite = lignes_[debut].Modalite;
    if (niveau == 2) t.RangSousMatiere = lignes_[debut].RangSousMatiere;
    std::set<std::uint32_t> rangs;
    std::int64_t besoins = 0, ponderes = 0;
    for (std::size_t k = debut; k < fin; ++k) {
      const auto& m = mefs_[lignes_[k].Numero];
      rangs.insert(m.begin(), m.end());
      besoins += lignes_[k].Besoins;
      ponderes += lignes_[k].BesoinsPonderes;
    }
    t.TexteMEF = CodesDesRangs(rangs);
    t.Besoins = static_cast<std::int32_t>(std::min<std::int64_t>(besoins, 0x7FFFFFFF));
    t.BesoinsPonderes = static_cast<std::int32_t>(std::min<std::int64_t>(ponderes, 0x7FFFFFFF));
    t.EffectifAttribue = -1;
    return t;
  };
  for (std::size_t debut = 0; debut < lignes_.size();) {
    std::size_t fin = debut + 1;
    while (fin < lignes_.size() && MemeMatiere(lignes_[debut], lignes_[fin])) ++fin;
    // A group of one row gets no total: the structure takes the level itself, which avoids showing
    // the same figures twice. At level 3 it also stays visible when the subjects are closed.
    if (fin - debut > 1)
      totaux.push_back(total(debut, fin, 3));
    else
      lignes_[debut].NiveauLigne = 3;
    // The run is sorted by sub-subject, so comparing its first and last rows is enough to know
    // whether there are several. With sub-subjects 5, 5, 8, the two 5 get a level 2 total and the
    // row of 8 becomes level 2 itself.
    const bool plusieursSousMatieres = lignes_[debut].RangSousMatiere != lignes_[fin - 1].RangSousMatiere;
    if (plusieursSousMatieres)
      for (std::size_t d = debut; d < fin;) {
        std::size_t f = d + 1;
        while (f < fin && lignes_[f].RangSousMatiere == lignes_[d].RangSousMatiere) ++f;
        if (f - d > 1)
          totaux.push_back(total(d, f, 2));
        else
          lignes_[d].NiveauLigne = 2;
        d = f;
      }
    debut = fin;
  }
  // Added after the loop, whose bounds are indices into the sorted rows.
  for (auto& t : totaux) Inserer(std::move(t));
  Trier();
}

void TInfosAffichageStructureMefPrev::CalculerDisciplines() {
  // 1. Each structure: the discipline of its classes and groups, "XXXX"
  // when they are taught in several.
  for (TLigneStructurePrev& l : lignes_) {
    if (l.Numero == 0) continue;
    std::set<std::uint32_t> disciplines;
    if (LiensDiscPRV::Unite().Handle())
      LiensDiscPRV::ParcourirRelationsDisciplineDeLaStructurePRV(l.Numero, [&disciplines] {
        disciplines.insert(LiensDiscPRV::Unite().Tampon()->Discipline);
        return false;
      });
    std::string t;
    // Two or more linked disciplines give the mixed mark, one gives its name, and with no link the
    // discipline stored in the structure is used.
    if (disciplines.size() >= 2)
      t = DisciplinesMelees;
    else
      t = WinDiscipline::NomEtLibelleDiscipline(
          disciplines.empty() ? StrPRV::Unite().Valeur(l.Numero, &TStructurePRV::Discipline)
                              : *disciplines.begin(),
          " ");
    l.TexteDiscipline = t.substr(0, 25);
  }
  // 2. A subject whose structures share one discipline shows it once, above
  // its first structure.
  for (std::size_t i = 0; i < lignes_.size();) {
    // A structure met here is the only one of its subject, since larger subjects begin with a
    // total; it keeps its own text.
    if (lignes_[i].Numero != 0) {
      ++i;
      continue;
    }
    std::size_t fin = i + 1;
    while (fin < lignes_.size() && MemeMatiere(lignes_[i], lignes_[fin])) ++fin;
    std::size_t premiere = SIZE_MAX;
    bool commune = true;
    for (std::size_t k = i + 1; k < fin; ++k) {
      if (lignes_[k].Numero == 0) continue;
      if (premiere == SIZE_MAX)
        premiere = k;
      else if (lignes_[k].TexteDiscipline != lignes_[premiere].TexteDiscipline)
        commune = false;
    }
    // Mixed structures are left out, as two of them may be taught in different sets of disciplines
    // and share only the mark.
    if (premiere != SIZE_MAX && commune && lignes_[premiere].TexteDiscipline != DisciplinesMelees) {
      // The row above the first structure is a total: that of its sub-subject when it has one,
      // otherwise that of the subject. The index is valid because the search began one row after
      // the subject total.
      lignes_[premiere - 1].TexteDiscipline = lignes_[premiere].TexteDiscipline;
      for (std::size_t k = premiere; k < fin; ++k)
        if (lignes_[k].Numero != 0) lignes_[k].TexteDiscipline.clear();
    } else {
      lignes_[i].TexteDiscipline.clear();
    }
    i = fin;
  }
}

bool TInfosAffichageStructureMefPrev::AllerALaLigne(std::uint32_t ligne) {
  if (!TInfosAffichageStructurePrev::AllerALaLigne(ligne)) return false;
  return StrPRV::AllerALaStructurePRV(lignes_[courante_].Numero);
}

bool TInfosAffichageStructureMefPrev::EstLigneStructure() const {
  const TLigneStructurePrev* l = LigneCourante();
  // The number decides and not the level, because a structure alone in its subject or sub-subject
  // has level 3 or 2.
  return l && l->Numero != 0;
}

bool TInfosAffichageStructureMefPrev::EstEnExces() const {
  const TLigneStructurePrev* l = LigneCourante();
  // Only classes are compared with the classes of the level; groups may outnumber them. The test
  // above 0 comes before the unsigned cast, in which a negative count would become huge.
  return l && l->Numero != 0 && !l->EstGroupe && l->NombreStructures > 0 &&
         static_cast<std::uint32_t>(l->NombreStructures) > WinClasse::NombreDeClassesDuNiveau(Niveau);
}

std::string TInfosAffichageStructureMefPrev::TexteMatiere() const {
  const TLigneStructurePrev* l = LigneCourante();
  if (!l || l->NiveauLigne == 0) return {};
  // The sub-subject is shown when the row has one. Subject totals have rank 0 there and so fall
  // back on the subject.
  return TexteMatiereNumero(MatiereAuRang(l->RangSousMatiere != 0 ? l->RangSousMatiere
                                                                  : l->RangMatiere));
}

std::string TInfosAffichageStructureMefPrev::TexteEffectif() const {
  const TLigneStructurePrev* l = LigneCourante();
  return l && l->Effectif != 0 ? std::to_string(l->Effectif) : std::string();
}

// The sizes are read from the current structure, hence the move and the guard around it. Empty
// when the record cannot be reached or when no usable size is found.
std::optional<std::int32_t> TInfosAffichageStructureMefPrev::NombreCalcule(
    const TLigneStructurePrev& l) const {
  TGardePosition garde(StrPRV::Unite());
  if (!StrPRV::AllerALaStructurePRV(l.Numero)) return std::nullopt;
  return WinAffStructurePrev::NombreStructuresPourEffectif(
      l.GenreDuree, l.Effectif, StrPRV::EffectifParClasseMinimumStructurePRVCourante(),
      StrPRV::EffectifParGroupeMinimumStructurePRVCourante());
}

// One structure without a computable count is enough to answer false. Rows whose record no longer
// exists are ignored, and a table without structures gives true.
bool TInfosAffichageStructureMefPrev::CalculPossible() const {
  for (const TLigneStructurePrev& l : lignes_)
    if (l.Numero != 0 && StrPRV::Unite().Existe(l.Numero) && !NombreCalcule(l)) return false;
  return true;
}

std::uint32_t TInfosAffichageStructureMefPrev::CalculerNombreStructures(bool seulementLignesVides) {
  std::uint32_t incalculables = 0;
  TGardePosition garde(StrPRV::Unite());
  for (TLigneStructurePrev& l : lignes_) {
    // Totals, vanished records and structures without pupils are passed over without being
    // reported as incalculable.
    if (l.Numero == 0 || !StrPRV::Unite().Existe(l.Numero) || l.Effectif == 0) continue;
    if ((seulementLignesVides && l.NombreStructures != 0) || l.GenreDuree > 2) continue;
    const std::optional<std::int32_t> n = NombreCalcule(l);
    // A structure whose formations give no size is reported and keeps what
    // it had: a number typed by hand is not lost to a count that cannot be made.
    if (!n) {
      ++incalculables;
      continue;
    }
    l.NombreStructures = *n;
    if (!StrPRV::AllerALaStructurePRV(l.Numero)) continue;
    const auto nombre = static_cast<std::uint32_t>(*n);
    // The count goes to groups or to classes and the other field is set to 0, because Remplir adds
    // the two to compute the needs. A structure changed from classes to groups would otherwise
    // count both.
    StrPRV::ModifierNombreGroupesStructurePRVCourante(l.GenreDuree != 0 ? nombre : 0);
    StrPRV::ModifierNombreClassesStructurePRVCourante(l.GenreDuree == 0 ? nombre : 0);
    StrPRV::MettreAJourRelationsDisciplineStructurePRVCourante();
  }
  // A single message gives the number of failures, after the structures that could be computed
  // have been stored.
  if (incalculables != 0)
    VclDialogue::AfficherMessage(
        true,
        Traduction::TraduireFormat("WinStructurePRVNLigneIncalculable",
                                   static_cast<std::int32_t>(incalculables)),
        "", gmInformation, BoutonsDeValeur(1u << mdbOk));
  return incalculables;
}

// True when some structures have a count and others have none, each being compared with the first:
// counts 0, 0, 3 give true, 2, 5 give false.
bool TInfosAffichageStructureMefPrev::LignesMixtes() const {
  const TLigneStructurePrev* premiere = nullptr;
  for (const TLigneStructurePrev& l : lignes_) {
    if (l.Numero == 0) continue;
    if (!premiere)
      premiere = &l;
    else if ((l.NombreStructures == 0) != (premiere->NombreStructures == 0))
      return true;
  }
  return false;
}

// ---------------------------------------------------------------- unit routines

namespace WinAffStructurePrev {

// Number of classes or groups needed so that none exceeds the size, always rounded up. For 65
// pupils and classes of 30, (65 + 29) / 30 gives 3. Kind 1 splits each class in two and gives 6.
// Kind 2 uses the group size: with 16 it gives 5.
std::optional<std::int32_t> NombreStructuresPourEffectif(std::uint8_t genreDuree,
                                                         std::int32_t effectif,
                                                         std::uint32_t tailleClasse,
                                                         std::uint32_t tailleGroupe) {
  if (genreDuree > 2) return std::nullopt;
  const std::uint32_t taille = genreDuree == 2 ? tailleGroupe : tailleClasse;
  // Without a size the answer is empty and not 0, which would pass for a real count; this also
  // avoids dividing by 0.
  if (taille == 0 || taille == SansTaille) return std::nullopt;
  const std::int64_t e = std::max<std::int64_t>(effectif, 0);
  const std::int64_t n = (e + taille - 1) / taille;
  return static_cast<std::int32_t>(std::min<std::int64_t>(genreDuree == 1 ? 2 * n : n, 0x7FFFFFFF));
}

std::optional<std::int32_t> LireEffectifSaisi(std::string_view texte) {
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
  while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
  std::int64_t valeur = 0;
  // At most nine digits, so the value fits in 32 bits without an overflow test; leading zeros
  // count among them. Signs, decimal marks and inner spaces are refused, and an empty entry as
  // well.
  bool bon = !texte.empty() && texte.size() <= 9;
  for (const char c : texte) {
    if (c < '0' || c > '9') bon = false;
    if (bon) valeur = valeur * 10 + (c - '0');
  }
  if (!bon) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("WinAffStructurePrevEffectifInvalide"),
                                 "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return std::nullopt;
  }
  return static_cast<std::int32_t>(valeur);
}

// Stores either one headcount for the whole structure or one per service. Negative values are
// refused before anything is written, so such an entry changes nothing.
bool EnregistrerEffectifStructureClasse(
    std::uint32_t structure, bool global, std::int32_t effectifGlobal,
    const std::vector<std::pair<std::uint32_t, std::int32_t>>& parService) {
  const bool negatif =
      global ? effectifGlobal < 0
             : std::any_of(parService.begin(), parService.end(),
                           [](const auto& p) { return p.second < 0; });
  if (negatif) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("WinAffStructurePrevEffectifInvalide"),
                                 "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  if (!Str::ExisteStructureClassePrev(structure)) return false;
  if (global) return Str::ModifierEffectifStructureClassePrev(structure, effectifGlobal);
  // The -1 says that the headcounts are those of the services. A previous global value left in
  // place would take precedence over them in RepartirEffectifs.
  bool ok = Str::ModifierEffectifStructureClassePrev(structure, -1);
  // The write stands before the and, so a failure on one service does not prevent the next ones
  // from being stored; the answer still reports it.
  for (const auto& [service, effectif] : parService)
    ok = SCP::ModifierEffectifServiceClassePrev(service, effectif) && ok;
  return ok;
}

// Gives the largest number of classes asked by one structure of the level, not their sum, since
// the same classes follow several subjects: 3, 5 and 4 give 5. Without a structure the answer is
// 0.
std::int32_t BesoinsNiveau(std::uint32_t niveau) {
  std::uint32_t besoins = 0;
  WinStructurePRV::ParcourirStructuresPRVDuNiveau(niveau, [&] {
    besoins = std::max(besoins, WinStructurePRV::Unite().Tampon()->NombreClasses);
    return false;
  });
  return static_cast<std::int32_t>(std::min<std::uint32_t>(besoins, std::numeric_limits<std::int32_t>::max()));
}

std::vector<std::uint32_t> NiveauxDesStructures() {
  // The set gives the levels once each and in ascending order; structures without a level are left
  // out.
  std::set<std::uint32_t> niveaux;
  WinStructurePRV::Unite().Parcourir(0, [&] {
    if (const std::uint32_t n = WinStructurePRV::Unite().Tampon()->Niveau; n != 0) niveaux.insert(n);
    return false;
  });
  return {niveaux.begin(), niveaux.end()};
}

void Initialiser() {
  Traduction::AjouterTextes(TextesAffStructure);
  NiveauAffichePrevision = 1;
  // Value 1 shows the subject's label. The display objects copy this default when they are built,
  // so a later change does not reach those that already exist.
  AffichageMatiereParDefaut = 1;
}
void Finaliser() {}

}  // namespace WinAffStructurePrev
}  // namespace zem
