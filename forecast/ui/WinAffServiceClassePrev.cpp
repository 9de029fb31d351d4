/*
 * Builds and serves the grid of planned services: Remplir collects the rows for Classes,
 * CalculerCles gives each one a sort key and orders them, and the static methods turn a row and a
 * column into text, colour or edit rights. A row holds record numbers and ranks, so its values are
 * looked up again in the tables at each call. Detailler and SupprimerServicesSelectionnes change
 * the tables, signal the change and call Remplir again, since rows collected earlier no longer
 * match. Pointers obtained from Ligne do not outlive such a refill, nor can they be relied on to
 * show the same row after ChangerTri.
 */
#include "forecast/ui/WinAffServiceClassePrev.h"

#include <algorithm>
#include <set>
#include <utility>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace SCP = WinServiceClassePrev;
namespace RSF = WinRelationServicesClassePrev;
using T = TInfosAffichageServiceClassePrev;

// The first two keys are spelled out again in SupprimerServicesSelectionnes, which picks one by
// the size of the selection; a key changed here must be changed there too.
const Traduction::TTexte TextesAffServiceClassePrev[] = {
    {"WinAffServiceClassePrevSupprimerLeService",
     "Confirmez-vous la suppression du sous-service sélectionné ?"},
    {"WinAffServiceClassePrevSupprimerLesServices",
     "Confirmez-vous la suppression des sous-services sélectionnés ?"},
    {"WinAffServiceClassePrevTitreColMatiere", "Matière"},
    {"WinAffServiceClassePrevTitreColModaliteDElection", "Opt."},
    {"WinAffServiceClassePrevTitreColDiscipline", "Discipline"},
    {"WinAffServiceClassePrevTitreColEffectif", "Eff."},
    {"WinAffServiceClassePrevTitreColDureeClasse", "Classe"},
    {"WinAffServiceClassePrevTitreColDureeReduite", "Réduit"},
    {"WinAffServiceClassePrevTitreColDureeDedoublee", "Dédoub."},
    {"WinAffServiceClassePrevTitreColPonderation", "Pond."},
    {"WinAffServiceClassePrevTitreColEffectifReduit", "Eff. gr."},
    {"WinAffServiceClassePrevTitreColDureeEleve", "Élève"},
};

// Gives null when the table has no handle, so callers test the result before reading a field.
const TServiceClassePrev* Service(std::uint32_t numero) {
  const auto vue = SCP::Unite().Vue();
  return vue.Handle() ? vue.Si(numero) : nullptr;
}

// Returns 0 for a zero number, a table without handle or a record that no longer exists. Records
// without a rank therefore share the sort value 0.
std::uint32_t Rang(TUniteTable& unite, std::uint32_t numero, std::uint32_t index) {
  return numero && unite.Handle() && unite.Existe(numero) ? Xi::RangDe(unite.Handle(), numero, index)
                                                          : 0;
}

std::uint32_t RangMatiere(std::uint32_t matiere) {
  return Rang(WinMatiere::Unite(), matiere, WinMatiere::IndexLibelleCode);
}

std::string Duree(std::int32_t minutes) { return TCustomTime::MinutesEnChaine(minutes); }

}  // namespace

// A name that is not in the list gives TriActive, the same answer as for a column that sorts by
// the active state.
std::uint8_t T::TriDeColonne(const std::string& nom) {
  static const std::pair<const char*, std::uint8_t> noms[] = {
      {"ColMatiere", TriMatiere},           {"ColModaliteDElection", TriModaliteDElection},
      {"ColDiscipline", TriDiscipline},     {"ColEffectif", TriEffectif},
      {"ColDureeClasse", TriDureeClasse},   {"ColDureeDedoublee", TriDureeDedoublee},
      {"ColPonderation", TriPonderation},   {"ColDureeReduite", TriDureeReduite},
      {"ColEffectifReduit", TriEffectifReduit}, {"ColDureeEleve", TriDureeEleve}};
  for (const auto& [n, t] : noms)
    if (nom == n) return t;
  return TriActive;
}

void T::ChargerClasse(std::uint32_t classe) {
  Classes = {classe};
  Remplir();
}

// Starts from an empty list, then adds for each class its services and their sons. Selection is
// not touched, so it may still hold services that have no row after a refill.
void T::Remplir() {
  lignes_.clear();
  for (const std::uint32_t classe : Classes) {
    const std::uint32_t rangClasse = WinClassePrev::RangClassePrev(classe);
    // Both walks read the current record of the same table. The fathers are therefore collected
    // first, and the walk over the sons starts once the outer one has ended.
    std::vector<std::uint32_t> peres;
    SCP::ParcourirServicesClassePrevDeLaClassePrev(
        classe,
        [&peres] {
          peres.push_back(SCP::Unite().NumeroCourant());
          return false;
        },
        false);
    for (const std::uint32_t pere : peres) {
      std::vector<std::uint32_t> fils;
      RSF::ParcourirServicesFils(pere, [&fils] {
        fils.push_back(SCP::Unite().NumeroCourant());
        return false;
      });
      // A father names itself as Pere, which is what EstPere tests. It is pushed ahead of its
      // sons, and the stable sort in CalculerCles relies on that order when the keys are equal.
      lignes_.push_back({pere, pere, rangClasse, 0, 0, !fils.empty()});
      for (const std::uint32_t f : fils) lignes_.push_back({f, pere, rangClasse, 0, 0, false});
    }
  }
  CalculerCles();
}

// Only the keys and the order change here; the rows are kept, so a service added to the tables
// since the last Remplir does not appear.
void T::ChangerTri(std::uint8_t type) {
  TypeTri = type;
  CalculerCles();
}

// The value is read from the father for every row, so a father and its sons get the same CleTri
// and stay together whichever column is chosen.
void T::CalculerCles() {
  for (TLigneServiceClassePrev& l : lignes_) {
    const TServiceClassePrev* p = Service(l.Pere);
    const TServiceClassePrev* s = Service(l.Service);
    // A row whose father or service cannot be found keeps the key it had, which is 0 just after
    // Remplir.
    if (!p || !s) continue;
    std::int64_t v = 0;
    switch (TypeTri) {
      case TriActive: v = p->Desactive ? 1 : 0; break;
      case TriModaliteDElection: v = p->ModaliteDElection; break;
      case TriDiscipline: v = Rang(WinDiscipline::Unite(), p->Discipline, WinDiscipline::IndexLibelleNom); break;
      case TriEffectif: v = p->Effectif; break;
      case TriDureeClasse: v = p->DureeClasse; break;
      case TriDureeDedoublee: v = p->DureeDedoublee; break;
      case TriPonderation: v = Rang(WinPonderation::Unite(), p->Ponderation, WinPonderation::IndexValeur); break;
      case TriDureeReduite: v = p->DureeReduite; break;
      case TriEffectifReduit: v = EffectifReduit(l.Pere); break;
      // Widened to 64 bits before adding, so the sum of the three durations is not limited to 32
      // bits.
      case TriDureeEleve: v = std::int64_t{p->DureeClasse} + p->DureeDedoublee + p->DureeReduite; break;
      default: break;
    }
    const std::uint32_t rangMatiere = RangMatiere(p->Matiere);
    // The column's value leads and the subject's rank breaks ties: a head count of 24 with a
    // subject of rank 17 gives 24017, ahead of 24018 for the next subject with the same head
    // count. Sorting by subject needs the rank alone.
    l.CleTri = TypeTri == TriMatiere ? rangMatiere : v * 1000 + rangMatiere;
    l.RangMatiereFils = l.EstPere() ? 0 : RangMatiere(s->Matiere);
  }
  // Each father followed by its sons, whatever the key.
  std::stable_sort(lignes_.begin(), lignes_.end(),
                   [](const TLigneServiceClassePrev& a, const TLigneServiceClassePrev& b) {
                     // The class comes first so that several classes in Classes do not mix. Pere
                     // separates two fathers with equal keys, and RangMatiereFils, 0 for a father,
                     // puts it before its sons. A son whose subject has no rank also has 0; the
                     // stable sort then leaves the father in front.
                     return std::tie(a.RangClasse, a.CleTri, a.Pere, a.RangMatiereFils) <
                            std::tie(b.RangClasse, b.CleTri, b.Pere, b.RangMatiereFils);
                   });
}

const TLigneServiceClassePrev* T::Ligne(std::size_t rang) const {
  return rang >= 1 && rang <= lignes_.size() ? &lignes_[rang - 1] : nullptr;
}

// Returns a position counted from 1, as Ligne expects, and 0 when no row shows the service; Ligne
// answers null for that 0.
std::size_t T::RangDuService(std::uint32_t service) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Service == service) return i + 1;
  return 0;
}

bool T::Detailler(std::uint32_t service) {
  const TServiceClassePrev* s = Service(service);
  if (!s || !s->EstPere || s->Desactive) return false;
  // Counted before anything is added: the first call below makes a son, after which the count
  // could no longer tell whether the father had none.
  const bool sansFils = RSF::NombreDeServicesFils(service) == 0;
  if (!SCP::DedoublerServiceClassePrev(service)) return false;
  // A lone son would only repeat its father, so a father without sons is split twice and ends with
  // two. With two sons already, the single call above gives three. The result of this second call
  // does not affect the return value.
  if (sansFils) SCP::DedoublerServiceClassePrev(service);
  UniteTable::SignalerBaseModifiee();
  Remplir();
  return true;
}

// Returns false both when the user does not answer yes and when nothing could be deleted; in these
// cases the selection and the rows stay as they were.
bool T::SupprimerServicesSelectionnes() {
  const char* cle = Selection.size() == 1 ? "WinAffServiceClassePrevSupprimerLeService"
                                          : "WinAffServiceClassePrevSupprimerLesServices";
  // The buttons are passed as a bit mask, one bit for each button's enumerator. An answer other
  // than mrYes, such as closing the box, cancels.
  if (VclDialogue::AfficherMessage(true, Traduire(cle), "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  bool supprime = false;
  // Works on a copy, so the loop does not depend on Selection staying unchanged while services are
  // deleted. Each service is looked up again at its turn, and one that has gone meanwhile is
  // skipped.
  for (const std::uint32_t service : std::vector<std::uint32_t>(Selection)) {
    const TServiceClassePrev* s = Service(service);
    if (!s || s->EstPere) continue;
    if (SCP::SupprimerServiceClassePrev(service)) supprime = true;
  }
  if (!supprime) return false;
  Selection.clear();
  UniteTable::SignalerBaseModifiee();
  Remplir();
  return true;
}

bool T::Active(const TLigneServiceClassePrev& ligne) {
  const TServiceClassePrev* p = Service(ligne.Pere);
  return p && !p->Desactive;
}

// The order of the tests matters: a father with sons is Titre in every column, including the
// computed ones, while a father without sons is Titre in the subject column alone. Under a
// switched-off father everything is Secondaire.
T::TCouleur T::Couleur(const TLigneServiceClassePrev& ligne, std::uint8_t colonne) {
  const bool active = Active(ligne);
  if (active && ligne.EstPere() && (ligne.AvecFils || colonne == TriMatiere)) return TCouleur::Titre;
  // The two computed columns, and the active column of a son, which has no switch of its own, are
  // left to Secondaire.
  if (active && colonne != TriDureeEleve && colonne != TriEffectifReduit &&
      !(colonne == TriActive && !ligne.EstPere()))
    return TCouleur::Normale;
  return TCouleur::Secondaire;
}

bool T::EffectifExcessif(const TLigneServiceClassePrev& ligne) {
  const TServiceClassePrev* s = Service(ligne.Service);
  // The comparison is strict: in a class of 24, a service of 24 passes and one of 25 is excessive.
  // A father with sons is not tested, as it shows no head count.
  return s && !ligne.AvecFils && s->Effectif > WinClassePrev::EffectifClassePrev(s->ClassePrev);
}

std::string T::Texte(const TLigneServiceClassePrev& ligne, std::uint8_t colonne) {
  const TServiceClassePrev* s = Service(ligne.Service);
  if (!s) return {};
  // Answered before the test on AvecFils below, because a father with sons still shows its
  // subject. Two leading spaces indent a son under its father.
  if (colonne == TriMatiere) {
    const std::string nom = WinMatiere::LibelleMatiere(s->Matiere);
    return ligne.EstPere() ? nom : "  " + nom;
  }
  // The active state has no text here; a caller gets it from Active.
  if (colonne == TriActive || ligne.AvecFils) return {};
  switch (colonne) {
    case TriModaliteDElection: {
      static const char* const codes[] = {"", "S", "O", "F", "N", "X"};
      // The mode is the index into codes: 0 gives an empty text, 2 gives O, and 6 or more gives a
      // question mark instead of reading past the table.
      return s->ModaliteDElection < 6 ? codes[s->ModaliteDElection] : "?";
    }
    case TriDiscipline: return TexteDiscipline(ligne.Service);
    // A head count of 0 is written, whereas the three durations below are left blank at 0.
    case TriEffectif: return IntToStr(s->Effectif);
    case TriDureeClasse: return s->DureeClasse ? Duree(s->DureeClasse) : std::string();
    case TriDureeReduite: return s->DureeReduite ? Duree(s->DureeReduite) : std::string();
    case TriDureeDedoublee: return s->DureeDedoublee ? Duree(s->DureeDedoublee) : std::string();
    case TriPonderation: return WinPonderation::TextePonderation(s->Ponderation);
    case TriEffectifReduit: return IntToStr(EffectifReduit(ligne.Service));
    // The sum is written even when it is 0: 60, 30 and 30 minutes give the text for 120.
    case TriDureeEleve: return Duree(s->DureeClasse + s->DureeReduite + s->DureeDedoublee);
    default: return {};
  }
}

bool T::Modifiable(const TLigneServiceClassePrev& ligne, std::uint8_t colonne) {
  if (colonne == TriEffectifReduit || colonne == TriDureeEleve) return false;
  // Tested before Active, so that a switched-off father can be switched on again. It also holds
  // for a father with sons.
  if (colonne == TriActive) return ligne.EstPere();
  // A father's subject is fixed; a son's may be changed as long as its father is active.
  if (colonne == TriMatiere) return !ligne.EstPere() && Active(ligne);
  return !ligne.AvecFils && Active(ligne);
}

std::string T::TexteDiscipline(std::uint32_t service) {
  const TServiceClassePrev* s = Service(service);
  // A father with sons gives an empty text, in line with Texte, because the discipline is then
  // carried by each son.
  if (!s || (s->EstPere && RSF::NombreDeServicesFils(service) != 0)) return {};
  const auto vue = WinDiscipline::Unite().Vue();
  const TDiscipline* d = vue.Handle() ? vue.Si(s->Discipline) : nullptr;
  if (!d) return {};
  std::string texte = d->Libelle.str();
  if (!d->Nom.empty()) {
    texte += " (";
    texte += d->Nom.str();
    texte += ")";
  }
  return texte;
}

std::string T::TexteMEFsDuService(std::uint32_t service) {
  // The set does two jobs: pairs sort by rank first, which gives the order of the codes, and a
  // formation reached through several relations is stored once.
  std::set<std::pair<std::uint32_t, std::string>> mefs;
  WinRelationServiceClassePrevMatiereMef::ParcourirRelationsMatiereMEFDuServiceClassePrev(
      service, [&mefs] {
        const std::uint32_t mef = WinRelationMatiereMEF::Unite().Tampon()->MEF;
        if (const TMEF* m = WinMEF::Unite().Vue().Si(mef))
          mefs.emplace(Rang(WinMEF::Unite(), mef, WinMEF::IndexCodes), m->Code.str());
        return false;
      });
  std::string texte;
  for (const auto& [rang, code] : mefs) {
    if (!texte.empty()) texte += ", ";
    texte += code;
  }
  return texte;
}

// Relations with group sizes 24, 18 and 30 give 18. A size of 0 counts as a size, so it brings the
// result down to 0.
std::int32_t T::EffectifReduit(std::uint32_t service) {
  // -1 marks that no relation has been met yet; 0 could not serve, since it is a possible size.
  // The final max turns a remaining -1 into 0.
  std::int32_t plusPetit = -1;
  WinRelationServiceClassePrevMatiereMef::ParcourirRelationsMatiereMEFDuServiceClassePrev(
      service, [&plusPetit] {
        const auto e = static_cast<std::int32_t>(WinRelationMatiereMEF::Unite().Tampon()->EffectifParGroupe);
        if (plusPetit < 0 || e < plusPetit) plusPetit = e;
        return false;
      });
  return std::max(plusPetit, 0);
}

namespace WinAffServiceClassePrev {
void Initialiser() { Traduction::AjouterTextes(TextesAffServiceClassePrev); }
}  // namespace WinAffServiceClassePrev

}  // namespace zem
