/*
 * Builds and edits the rows of the service preparation, where equivalent services of several
 * classes share one row. Reconstruire() groups the services, adds the sons and the headings, then
 * CalculerClesTri() and Ordonner() work out the display order without moving the rows. An edit
 * copies its row, asks if needed, applies the change to each service of the row and rebuilds, so
 * ranks and row references held before it are no longer valid. The forecast services, courses and
 * formations are reached through the current record of their tables, which is why services are
 * positioned just before a call that acts on the current one.
 */
#include "forecast/ui/WinAffPreparationService.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "app/noyau/WinAffichage.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"

namespace zem {

namespace {

namespace SPR = WinServicePrevisionnel;
namespace CPR = WinCoursPrevisionnel;
namespace Fils = WinRelationServicesPrevisionnels;
using Traduction::Traduire;

// Registered by Initialiser() and looked up by key in the questions, headings and subject texts; a
// key changed here must change there too.
const Traduction::TTexte TextesPreparationService[] = {
    {"FicAffPreparationServiceMatieresCommunesAAMoinsDeuxMEF",
     "Matières communes à au moins deux formations"},
    {"FicAffPreparationServiceMatieresCommunesAAMoinsDeuxClasses",
     "Matières communes à au moins deux classes"},
    {"FicServiceClassePRVAttentionDuree",
     "Ce service est aligné : changer sa durée change le cours de son alignement. "
     "Confirmez-vous ?"},
    {"FicServiceClassePRVAttentionPonderartion",
     "Ce sous-service est aligné : changer sa pondération change celle des services de son "
     "alignement. Confirmez-vous ?"},
    {"FicAffPreparationServiceConfirmSuppressionSousService",
     "Confirmez-vous la suppression du sous-service ?"},
    {"FicServiceClassePRVetp", " (ETP)"},
};

// The numbers are collected before anything is done with the sons, because the walk itself reads
// the current service and callers move it.
std::vector<std::uint32_t> FilsDuServicePrep(std::uint32_t pere) {
  std::vector<std::uint32_t> fils;
  Fils::ParcourirServicesFils(pere, [&] {
    fils.push_back(SPR::Unite().NumeroCourant());
    return false;
  }, false);
  return fils;
}

// Gives a copy, so the values read stay as they were while later calls move or modify the current
// service.
TServicePrevisionnel LireServicePrep(std::uint32_t service) {
  TServicePrevisionnel s{};
  SPR::Unite().CopierArticle(service, &s);
  return s;
}

// The formations a service stands for (a son: its father's).
std::set<std::uint32_t> MEFsDuServicePrep(std::uint32_t service) {
  const TServicePrevisionnel s = LireServicePrep(service);
  // The formations are looked up on the father: for a son 12 of father 7, those of 7. A son with
  // no father number falls back on itself.
  const std::uint32_t porteur = s.EstPere || s.NumeroServicePere == 0 ? service : s.NumeroServicePere;
  std::set<std::uint32_t> mefs;
  WinRelationServiceMatiereMEF::ParcourirRelationsEtMEFDuService(porteur, [&] {
    mefs.insert(WinMEF::Unite().NumeroCourant());
    return false;
  });
  return mefs;
}

// The rank in code order, used to sort the formations. 0 stands for no formation, which
// TexteEnTete() reads as the heading of the common subjects.
std::uint32_t RangMEFPrep(std::uint32_t mef) {
  void* h = WinMEF::Unite().Handle();
  return h && mef != 0 ? Xi::RangDe(h, mef, WinMEF::IndexCodes) : 0;
}

// Moves the current service, unlike AUnAlignementPrep(), which only reads the alignment number
// from a copy. `seul` is required by the call and not used here.
bool EstAlignePrep(std::uint32_t service) {
  bool seul = false;
  return SPR::AllerAuServicePrevisionnel(service) && SPR::EstAligneServicePrevisionnelCourant(seul);
}

bool AUnAlignementPrep(std::uint32_t service) {
  return LireServicePrep(service).AlignementMatierePrevisionnel != 0;
}

// The row of a service (father or son) and its forecast course.
TLignePreparation LigneDuServicePrep(std::uint32_t service) {
  const TServicePrevisionnel s = LireServicePrep(service);
  TLignePreparation l;
  l.EstPere = s.EstPere;
  l.Actif = !s.Desactive;
  // Negative counts are brought to 0 before the cast, which would otherwise turn -1 into
  // 4294967295.
  l.Effectif = static_cast<std::uint32_t>(std::max(s.Effectif, 0));
  l.NombreDeGroupes = static_cast<std::uint32_t>(std::max(s.NombreDeGroupes, 0));
  l.NombreDeFils = static_cast<std::uint32_t>(std::max(s.NombreDeFils, 0));
  l.Matiere = s.Matiere;
  // At least 1, because 0 is the rank a heading sorts with: the base key of a subject row is then
  // 1000 or more and that of a heading 0.
  l.RangMatiere = std::max<std::uint32_t>(WinMatiere::RangMatiere(s.Matiere), 1);
  l.DureeClasse = s.DureeClasse;
  l.DureeDedoublee = s.DureeDedoublee;
  l.DureeReduite = s.DureeReduite;
  l.DureeEleve = s.DureeClasse + s.DureeDedoublee + s.DureeReduite;
  l.Ponderation = s.Ponderation;
  l.ModaliteDElection = s.ModaliteDElection;
  // The service has to be current before its course can be looked for. Without a course the count
  // stays unset and the lists stay empty.
  if (SPR::AllerAuServicePrevisionnel(service) && CPR::AllerAuCoursPrevisionnelDuServiceCourant()) {
    const TCoursPrevisionnel c = *CPR::Unite().Tampon();
    // The pieces fill the table from the start: the first one with no course ends the list, as
    // does the end of the table.
    for (std::size_t i = 0; i < NombrePiecesCoursPrevisionnel && c.TableNombreCours[i] != 0; ++i) {
      // A piece of kind 1 counts double: 2 courses of kind 1 and 1 of another kind give 2 * 2 + 1
      // = 5. The duration and the fortnight mark are listed once per piece, at matching indexes.
      l.NombreCours += c.TableNombreCours[i] * (c.TableGenreDureeCours[i] == 1 ? 2 : 1);
      l.DureesCours.push_back(c.TableDureeCours[i]);
      l.Quinzaines.push_back(c.TablePeriodeCours[i] != CPR::ChaqueSemaine ? 1 : 0);
    }
  }
  return l;
}

// The character code serves as sort key, so the modes sort by letter, F, N, O, S, X, and not by
// number. Anything outside 1 to 5 gives 32, below all the letters.
std::uint32_t CleModalitePrep(std::uint8_t m) {
  static const std::uint32_t lettres[] = {32, 'S', 'O', 'F', 'N', 'X'};
  return m <= 5 ? lettres[m] : 32;
}

// Passes true where ConfirmerChangementActivation() passes the user's confirmation option. Any
// answer but Yes counts as a refusal.
bool DemanderPrep(const char* cle) {
  return VclDialogue::AfficherMessage(true, Traduire(cle), "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

std::string DureePrep(std::uint32_t minutes) {
  return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(minutes), false, false);
}

// The service's forecast course made again from its minutes (its
// alignment's when it is aligned).
void RefaireCoursPrep(std::uint32_t service) {
  if (!SPR::AllerAuServicePrevisionnel(service)) return;
  const TServicePrevisionnel s = *SPR::Unite().Tampon();
  // Only a service in no alignment has its course deleted and made again; nothing is done here for
  // the others.
  if (s.AlignementMatierePrevisionnel == 0) {
    SPR::AllerAuServicePrevisionnel(service);
    CPR::SupprimerCoursPrevisionnelDuServiceCourant();
    CPR::CreerCoursPrevisionnelDuService(service, 0);
  }
}

}  // namespace

// ---- Rows

void TInfosAffichagePreparationService::Reconstruire(const std::vector<std::uint32_t>& classes) {
  classes_ = classes;
  lignes_.clear();
  // A set, because several classes can have the same formation, which must give a single heading.
  std::set<std::uint32_t> mefs;
  for (const std::uint32_t c : classes_)
    WinRelationClasseMEF::ParcourirMEFDeLaClasse(c, [&] {
      mefs.insert(WinMEF::Unite().NumeroCourant());
      return false;
    });
  for (const std::uint32_t mef : mefs) {
    TLignePreparation t;
    t.EnTete = true;
    t.MEF = mef;
    t.RangMEF = RangMEFPrep(mef);
    t.RangMatiere = 0;
    // LignePere is an index into lignes_; for a heading or a father it is the row's own, taken
    // just before the row is added. It stays valid because lignes_ is never reordered, only ordre_
    // is.
    t.LignePere = static_cast<std::uint32_t>(lignes_.size());
    lignes_.push_back(t);
  }
  std::set<std::uint32_t> restants;
  for (const std::uint32_t c : classes_)
    SPR::ParcourirServicesPrevisionnelsDeLaClasse(c, [&] {
      restants.insert(SPR::Unite().NumeroCourant());
      return false;
    }, false);
  bool enTeteCommun = false;
  // Each pass makes the row of the lowest service number left. That service is always first in its
  // group and never put back, so the set shrinks at each pass and the loop ends.
  while (!restants.empty()) {
    const std::uint32_t premier = *restants.begin();
    std::vector<std::uint32_t> groupe{premier};
    for (auto it = std::next(restants.begin()); it != restants.end(); ++it)
      if (WinAffPreparationService::ServicesEquivalents(premier, *it)) groupe.push_back(*it);
    // The whole group leaves the set, then the second service of a class goes back in. With 10 in
    // one class and 11 and 14 in another, all equivalent, the row holds 10 and 11, and 14 gets a
    // row of its own in a later pass.
    for (const std::uint32_t s : groupe) restants.erase(s);
    // A service of a class already in the group: one per class.
    std::vector<std::uint32_t> unParClasse;
    std::set<std::uint32_t> classesVues;
    for (const std::uint32_t s : groupe)
      if (classesVues.insert(LireServicePrep(s).Classe).second) unParClasse.push_back(s);
      else restants.insert(s);
    groupe = unParClasse;

    // The first service speaks for the group. Durations, weighting and courses are equal by
    // ServicesEquivalents(), but the headcount and the number of groups are not compared, so those
    // shown are the first one's.
    TLignePreparation pere = LigneDuServicePrep(premier);
    pere.Services = groupe;
    pere.Visible = pere.Actif || afficherDesactives_;
    // One aligned service is enough to mark the whole row; a row switched off is never marked.
    pere.Aligne = pere.Actif && std::any_of(groupe.begin(), groupe.end(), EstAlignePrep);
    const std::set<std::uint32_t> mefsPremier = MEFsDuServicePrep(premier);
    // Only a service alone in its row and with a single formation goes under that formation's
    // heading; the others belong to the common subjects.
    if (groupe.size() == 1 && mefsPremier.size() == 1) {
      pere.MEF = *mefsPremier.begin();
      pere.RangMEF = RangMEFPrep(pere.MEF);
    }
    const std::uint32_t numeroPere = static_cast<std::uint32_t>(lignes_.size());
    pere.LignePere = numeroPere;
    lignes_.push_back(pere);
    if (pere.EstPere && pere.NombreDeFils > 0) {
      std::vector<std::vector<std::uint32_t>> fils;
      for (const std::uint32_t s : groupe) fils.push_back(FilsDuServicePrep(s));
      // Sons are matched by position: row j holds the j-th son of each father, which is the
      // pairing ServicesEquivalents() compared.
      for (std::size_t j = 0; j < fils.front().size(); ++j) {
        TLignePreparation f = LigneDuServicePrep(fils.front()[j]);
        for (const auto& liste : fils)
          if (j < liste.size()) f.Services.push_back(liste[j]);
        // Visibility, formation and father index come from the father, whatever the son's own
        // state, so that the sort keeps them together.
        f.Visible = pere.Visible;
        f.Aligne = f.Actif && std::any_of(f.Services.begin(), f.Services.end(), EstAlignePrep);
        f.RangMEF = pere.RangMEF;
        f.MEF = pere.MEF;
        f.LignePere = numeroPere;
        lignes_.push_back(f);
      }
    }
    // The common heading is made once, at the first row that needs it. Its place in lignes_
    // doesn't matter, since Ordonner() decides where it shows.
    if (!enTeteCommun && (groupe.size() > 1 || mefsPremier.size() > 1)) {
      TLignePreparation t;
      t.EnTete = true;
      t.LignePere = static_cast<std::uint32_t>(lignes_.size());
      lignes_.push_back(t);
      enTeteCommun = true;
    }
  }
  CalculerClesTri();
}

void TInfosAffichagePreparationService::CalculerClesTri() {
  // The cases below are the numeric values of TColonnePreparation: renumbering that enumeration
  // changes what each column sorts by. A value with no case sorts by subject and mode alone.
  const int k = static_cast<int>(colonneTri_);
  for (TLignePreparation& l : lignes_) {
    if (!l.EstPere) continue;
    if (!l.Visible) {
      // A hidden row gets 4294967285, near the top of the range, whatever the column.
      l.CleTri = static_cast<std::uint32_t>(-11);
      continue;
    }
    const std::uint32_t s = l.EnTete ? 0 : l.RangMatiere;
    // Subject rank 12 in mode 2 gives 12 * 1000 + 2 * 10 = 12020; this decides between rows equal
    // on the sorted column.
    const std::uint32_t base = s * 1000 + (l.EnTete ? 0 : l.ModaliteDElection) * 10;
    std::uint64_t premier = 0;
    if (!l.EnTete) switch (k) {
        case 0: premier = l.Actif ? 0 : 1; break;
        case 2: premier = CleModalitePrep(l.ModaliteDElection); break;
        case 3: premier = l.DureeEleve; break;
        case 4: premier = l.DureeClasse; break;
        case 5: premier = l.DureeReduite; break;
        case 6: premier = l.DureeDedoublee; break;
        case 7: {
          void* h = WinPonderation::Unite().Handle();
          // The rank by value is used rather than the record number, which says nothing of the
          // weighting's size.
          premier = h && l.Ponderation ? Xi::RangDe(h, l.Ponderation, WinPonderation::IndexValeur) : 0;
          break;
        }
        case 8:
        case 9: premier = l.NombreCours; break;
        default: break;
      }
    // Wraps as the key always did for huge durations; the order of the
    // common cases is what matters.
    l.CleTri = static_cast<std::uint32_t>(premier * 1000000 + base);
  }
  // A second pass, once every father has its key: sons take it over, whatever their own durations.
  for (TLignePreparation& l : lignes_)
    if (!l.EstPere) l.CleTri = lignes_[l.LignePere].CleTri;
  Ordonner();
}

// Sorts indexes and leaves lignes_ alone, as LignePere points into it. Hidden rows come last, then
// formation, key, father's index, and the father before its sons. The father's index keeps two
// families with equal keys from mixing: fathers at 3 and 6 give 3, 4, 5, 6, 7. Sons of one father
// compare equal, and the stable sort leaves them in creation order.
void TInfosAffichagePreparationService::Ordonner() {
  ordre_.resize(lignes_.size());
  for (std::size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = i;
  std::stable_sort(ordre_.begin(), ordre_.end(), [&](std::size_t a, std::size_t b) {
    const TLignePreparation& x = lignes_[a];
    const TLignePreparation& y = lignes_[b];
    return std::make_tuple(!x.Visible, x.RangMEF, x.CleTri, x.LignePere, !x.EstPere) <
           std::make_tuple(!y.Visible, y.RangMEF, y.CleTri, y.LignePere, !y.EstPere);
  });
}

// Needs the full rebuild because visibility is set on the rows while they are made; a change of
// sort column only needs new keys.
void TInfosAffichagePreparationService::ChangerAfficherDesactives(bool afficher) {
  afficherDesactives_ = afficher;
  Reconstruire();
}

void TInfosAffichagePreparationService::ChangerColonneTri(TColonnePreparation colonne) {
  colonneTri_ = colonne;
  CalculerClesTri();
}

// When switched off rows are hidden, this count is also the length of the visible part of ordre_,
// since the sort puts hidden rows at the end. The other methods check their rank against it.
std::size_t TInfosAffichagePreparationService::NombreLignes() const {
  if (afficherDesactives_) return lignes_.size();
  return static_cast<std::size_t>(
      std::count_if(lignes_.begin(), lignes_.end(), [](const TLignePreparation& l) { return l.Visible; }));
}

// Searches the displayed rows only: a service in a hidden row gives -1, like an unknown one.
int TInfosAffichagePreparationService::RangDuService(std::uint32_t service) const {
  for (std::size_t r = 0; r < NombreLignes(); ++r) {
    const auto& s = Ligne(r).Services;
    if (std::find(s.begin(), s.end(), service) != s.end()) return static_cast<int>(r);
  }
  return -1;
}

// ---- Texts

std::string TInfosAffichagePreparationService::TexteEnTete(std::size_t rang) const {
  // A formation that can't be read gives an empty heading. Without a formation the wording depends
  // on the classes shown: with one class, a subject can only be common to several formations.
  const TLignePreparation& l = Ligne(rang);
  if (l.RangMEF != 0) {
    TMEF m{};
    return WinMEF::Unite().CopierArticle(l.MEF, &m) ? std::string(m.Libelle.vue()) : std::string();
  }
  return Traduire(classes_.size() == 1 ? "FicAffPreparationServiceMatieresCommunesAAMoinsDeuxMEF"
                                       : "FicAffPreparationServiceMatieresCommunesAAMoinsDeuxClasses");
}

std::string TInfosAffichagePreparationService::TexteMatiere(std::size_t rang) const {
  const TLignePreparation& l = Ligne(rang);
  TMatiere m{};
  // Two spaces indent a son under its father.
  std::string t = l.EstPere ? "" : "  ";
  if (WinMatiere::Unite().CopierArticle(l.Matiere, &m)) t += m.Libelle.vue();
  // A subject one of whose GEP subjects counts in full-time equivalents.
  if (WinRelationMatiereMatiereGEP::ParcourirMatieresGEPDeMatiere(
          l.Matiere, [] { return WinMatiereGEP::Unite().Tampon()->ETP; }))
    t += Traduire("FicServiceClassePRVetp");
  return t;
}

std::string TInfosAffichagePreparationService::TexteModalite(std::size_t rang) const {
  const std::uint8_t m = Ligne(rang).ModaliteDElection;
  static const char* const lettres[] = {"S", "O", "F", "N", "X"};
  return m >= 1 && m <= 5 ? lettres[m - 1] : "";
}

// Sons show nothing here; their father shows the total of the three durations.
std::string TInfosAffichagePreparationService::TexteDureeEleve(std::size_t rang) const {
  const TLignePreparation& l = Ligne(rang);
  return l.EstPere ? DureePrep(l.DureeEleve) : std::string();
}

// Shows a zero duration as a duration, while the reduced and split columns leave it blank.
std::string TInfosAffichagePreparationService::TexteDureeClasse(std::size_t rang) const {
  return DureePrep(Ligne(rang).DureeClasse);
}

std::string TInfosAffichagePreparationService::TexteDureeReduite(std::size_t rang) const {
  const std::uint32_t d = Ligne(rang).DureeReduite;
  return d ? DureePrep(d) : std::string();
}

std::string TInfosAffichagePreparationService::TexteDureeDedoublee(std::size_t rang) const {
  const std::uint32_t d = Ligne(rang).DureeDedoublee;
  return d ? DureePrep(d) : std::string();
}

std::string TInfosAffichagePreparationService::TextePonderation(std::size_t rang) const {
  return WinPonderation::TextePonderation(Ligne(rang).Ponderation);
}

std::string TInfosAffichagePreparationService::TexteNombreCours(std::size_t rang) const {
  const std::uint32_t n = Ligne(rang).NombreCours;
  return n ? std::to_string(n) : "-";
}

std::string TInfosAffichagePreparationService::TexteDureesCours(std::size_t rang) const {
  const TLignePreparation& l = Ligne(rang);
  return l.DureesCours.empty() ? "-" : WinAffPreparationService::TexteDureesCours(l.DureesCours, l.Quinzaines);
}

// ---- Changes

bool TInfosAffichagePreparationService::Basculer(std::size_t rang) {
  if (rang >= NombreLignes()) return false;
  // A copy and not a reference: the rebuild at the end empties lignes_, and the service list is
  // needed until then.
  const TLignePreparation l = Ligne(rang);
  if (l.EnTete || !l.EstPere) return false;
  // The row's services in its state: one question for all of them.
  const bool desactive = !l.Actif;
  if (!WinAffPreparationServiceClasse::ConfirmerChangementActivation(l.Services, desactive))
    return false;
  bool fait = false;
  // Each service is tried even when one of them doesn't change; the result is true as soon as one
  // did.
  for (const std::uint32_t s : l.Services)
    if (WinAffPreparationServiceClasse::ChangerActivationService(s, desactive)) fait = true;
  Reconstruire();
  return fait;
}

// Kind 0 is the whole class duration, 1 the split one, 2 the reduced one. A father with sons is
// refused, as are headings and rows switched off.
bool TInfosAffichagePreparationService::ModifierDuree(std::size_t rang, int genre,
                                                      std::uint32_t minutes) {
  if (rang >= NombreLignes() || genre < 0 || genre > 2) return false;
  const TLignePreparation l = Ligne(rang);
  if (l.EnTete || !l.Actif || (l.EstPere && l.NombreDeFils > 0)) return false;
  // For the whole class duration one question covers the row, and a refusal stops everything
  // before the first change.
  if (genre == 0 && std::any_of(l.Services.begin(), l.Services.end(), AUnAlignementPrep) &&
      !DemanderPrep("FicServiceClassePRVAttentionDuree"))
    return false;
  bool fait = false;
  for (const std::uint32_t s : l.Services) {
    // For the split and reduced durations the question comes back for each service in an
    // alignment, and a refusal leaves out that service only.
    if (genre != 0 && AUnAlignementPrep(s) && !DemanderPrep("FicServiceClassePRVAttentionDuree")) continue;
    // Positioned after the question and right before the change, because the three calls below act
    // on the current service.
    if (!SPR::AllerAuServicePrevisionnel(s)) continue;
    // The question asked said the alignment's course changes: an aligned
    // service stays in its alignment.
    const bool change =
        genre == 0   ? WinServicePrev::ModifierDureeClasseServicePrevisionnelCourant(minutes, true)
        : genre == 1 ? WinServicePrev::ModifierDureeDedoubleeServicePrevisionnelCourant(minutes, true)
                     : WinServicePrev::ModifierDureeReduiteServicePrevisionnelCourant(minutes, true);
    fait = change || fait;
  }
  Reconstruire();
  return fait;
}

bool TInfosAffichagePreparationService::ModifierPonderation(std::size_t rang,
                                                            std::uint32_t ponderation) {
  if (rang >= NombreLignes()) return false;
  const TLignePreparation l = Ligne(rang);
  if (l.EnTete || !l.Actif || (l.EstPere && l.NombreDeFils > 0) || ponderation == 0) return false;
  bool fait = false;
  for (const std::uint32_t s : l.Services) {
    // Read before any change, so the tests that follow see the service's state at the start.
    const TServicePrevisionnel sv = LireServicePrep(s);
    // Asked for each aligned son in turn; No skips that son and goes on with the row.
    if (!sv.EstPere && sv.AlignementMatierePrevisionnel != 0 &&
        !DemanderPrep("FicServiceClassePRVAttentionPonderartion"))
      continue;
    if (sv.EstPere)
      for (const std::uint32_t f : FilsDuServicePrep(s))
        if (LireServicePrep(f).Ponderation == sv.Ponderation && SPR::AllerAuServicePrevisionnel(f))
          SPR::ModifierPonderationServicePrevisionnelCourant(ponderation);
    if (sv.AlignementMatierePrevisionnel != 0) {
      // The alignment's services are listed first and changed afterwards: each change moves the
      // current service, which the walk is reading.
      std::vector<std::uint32_t> alignes;
      SPR::ParcourirServicesPrevisionnelsDeLAlignementMatiere(sv.AlignementMatierePrevisionnel, [&] {
        alignes.push_back(SPR::Unite().NumeroCourant());
        return false;
      });
      for (const std::uint32_t a : alignes)
        if (SPR::AllerAuServicePrevisionnel(a)) SPR::ModifierPonderationServicePrevisionnelCourant(ponderation);
    }
    if (SPR::AllerAuServicePrevisionnel(s) && SPR::ModifierPonderationServicePrevisionnelCourant(ponderation))
      fait = true;
  }
  // Signalled once for the whole row, after the loop, and only when a change was reported.
  if (fait) UniteTable::SignalerBaseModifiee();
  Reconstruire();
  return fait;
}

// The rank is checked before Ligne() is called. Sons are refused, so the tree never gets deeper
// than father and son through this command.
bool TInfosAffichagePreparationService::PeutCreerSousService(std::size_t rang) const {
  if (rang >= NombreLignes()) return false;
  const TLignePreparation& l = Ligne(rang);
  return !l.EnTete && l.EstPere && l.Actif;
}

bool TInfosAffichagePreparationService::CreerSousService(std::size_t rang) {
  if (!PeutCreerSousService(rang)) return false;
  const TLignePreparation l = Ligne(rang);
  bool fait = false;
  for (const std::uint32_t s : l.Services) {
    const TServicePrevisionnel p = LireServicePrep(s);
    // The son takes one kind of minutes only: split if the father has any, else reduced, else
    // whole class. A father with 120 whole class and 60 split minutes gets a split son of 60.
    const int genre = p.DureeDedoublee ? 1 : p.DureeReduite ? 2 : 0;
    const std::uint32_t minutes = genre == 1 ? p.DureeDedoublee : genre == 2 ? p.DureeReduite : p.DureeClasse;
    // AjouterServiceFils() works on the current service, so the father must be reached first; if
    // either step fails this father is skipped and the others go on.
    if (!SPR::AllerAuServicePrevisionnel(s) ||
        !WinServicePrev::AjouterServiceFils(minutes, p.Effectif, p.Modalite, genre))
      continue;
    // Relies on the new son being the current service once it is added; it gets its forecast
    // course straight away.
    CPR::CreerCoursPrevisionnelDuService(SPR::Unite().NumeroCourant(), 0);
    fait = true;
  }
  Reconstruire();
  return fait;
}

bool TInfosAffichagePreparationService::PeutSupprimerSousService(std::size_t rang) const {
  if (rang >= NombreLignes()) return false;
  const TLignePreparation& l = Ligne(rang);
  return !l.EnTete && !l.EstPere;
}

bool TInfosAffichagePreparationService::SupprimerSousService(std::size_t rang) {
  if (!PeutSupprimerSousService(rang) ||
      !DemanderPrep("FicAffPreparationServiceConfirmSuppressionSousService"))
    return false;
  const TLignePreparation l = Ligne(rang);
  std::vector<std::uint32_t> peres;
  bool fait = false;
  for (const std::uint32_t s : l.Services) {
    // The father's number is read while the son still exists; it can't be found once the son is
    // deleted.
    peres.push_back(LireServicePrep(s).NumeroServicePere);
    if (SPR::AllerAuServicePrevisionnel(s)) {
      SPR::SupprimerServicePrevisionnelCourant(false);
      fait = true;
    }
  }
  // A father left without sons is taught again through its own course.
  for (const std::uint32_t p : peres)
    if (p != 0 && Fils::NombreDeServicesFils(p) == 0 && !CPR::AllerAuCoursPrevisionnelDuService(p))
      RefaireCoursPrep(p);
  if (fait) UniteTable::SignalerBaseModifiee();
  Reconstruire();
  return fait;
}

// Accepts a son, or a father without sons, that is active and has at least one service.
bool TInfosAffichagePreparationService::PeutTransformer(std::size_t rang) const {
  if (rang >= NombreLignes()) return false;
  const TLignePreparation& l = Ligne(rang);
  return !l.EnTete && l.Actif && !(l.EstPere && l.NombreDeFils > 0) && !l.Services.empty();
}

bool TInfosAffichagePreparationService::SelectionAdmise(const std::vector<std::size_t>& rangs) const {
  // An empty selection is refused, and a single heading, inactive row or rank out of range refuses
  // the whole selection.
  if (rangs.empty()) return false;
  for (const std::size_t r : rangs)
    if (r >= NombreLignes() || Ligne(r).EnTete || !Ligne(r).Actif) return false;
  // One row alone may be a father or a son; with two or more, a single father among them is enough
  // to refuse.
  return rangs.size() == 1 ||
         std::all_of(rangs.begin(), rangs.end(), [&](std::size_t r) { return !Ligne(r).EstPere; });
}

namespace WinAffPreparationService {

bool ServicesEquivalents(std::uint32_t s1, std::uint32_t s2) {
  const TServicePrevisionnel a = LireServicePrep(s1), b = LireServicePrep(s2);
  // Two services of one class are never equivalent, however alike, so they don't merge into one
  // row.
  if (s1 == s2 || a.Classe == b.Classe) return false;
  // The plain fields are compared first, which spares most pairs the reading of courses and sons.
  if (std::tie(a.Desactive, a.Matiere, a.NombreDeFils, a.ModaliteDElection, a.DureeClasse,
               a.DureeReduite, a.DureeDedoublee, a.Ponderation) !=
      std::tie(b.Desactive, b.Matiere, b.NombreDeFils, b.ModaliteDElection, b.DureeClasse,
               b.DureeReduite, b.DureeDedoublee, b.Ponderation))
    return false;
  if (!CPR::MemesTablesCoursPrevisionnels(s1, s2)) return false;
  if (a.NombreDeFils == 0) return true;
  // Sons are compared in the order the walk gives them, by this same function. Fathers whose sons
  // are 60 then 30 minutes and 30 then 60 minutes are not equivalent, which keeps the pairing by
  // position in Reconstruire() right.
  const std::vector<std::uint32_t> f1 = FilsDuServicePrep(s1), f2 = FilsDuServicePrep(s2);
  if (f1.size() != f2.size()) return false;
  for (std::size_t i = 0; i < f1.size(); ++i)
    if (!ServicesEquivalents(f1[i], f2[i])) return false;
  return true;
}

std::string TexteDureesCours(const std::vector<std::uint32_t>& minutes,
                             const std::vector<std::uint8_t>& quinzaines) {
  std::string t;
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    if (i > 0) t += ", ";
    std::string d = DureePrep(minutes[i]);
    // Round hours lose their final "00", so a text such as "2h00" would become "2h"; a text of two
    // characters or fewer is kept whole.
    if (d.size() > 2 && d.compare(d.size() - 2, 2, "00") == 0) d.resize(d.size() - 2);
    t += d;
    // The marks may be fewer than the durations: one without a mark counts as weekly.
    if (i < quinzaines.size() && quinzaines[i]) t += "(Q)";
  }
  return t;
}

// Codes are separated by commas, with the second code after a slash when there is one: "A/B, C"
// for two formations of which only the first has a second code.
std::string TexteMEFsClasse(std::uint32_t classe) {
  std::string t;
  WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
    const TMEF& m = *WinMEF::Unite().Tampon();
    if (!t.empty()) t += ", ";
    t += m.Code.vue();
    if (!m.Code2.vue().empty()) {
      t += "/";
      t += m.Code2.vue();
    }
    return false;
  });
  return t;
}

// Selection entries count from 1. An entry that doesn't lead to a resource, or whose kind is not
// 2, is passed over, and a class reached through several entries is kept once, at its first place.
std::vector<std::uint32_t> ClassesSelectionnees() {
  std::vector<std::uint32_t> classes;
  const TListeNumeros& sel = WinAffichage::InfosListe(3).Selection;
  for (std::uint32_t i = 1; i <= sel.Nombre; ++i) {
    std::uint32_t numero = 0, genre = 0, numeroElement = 0, genreElement = 0;
    if (WinAffRessource::RessourceDeLElement(3, sel.Valeur(i), numero, genre, numeroElement,
                                             genreElement) &&
        genre == 2 && std::find(classes.begin(), classes.end(), numero) == classes.end())
      classes.push_back(numero);
  }
  return classes;
}

void Initialiser() { Traduction::AjouterTextes(TextesPreparationService); }

}  // namespace WinAffPreparationService
}  // namespace zem
