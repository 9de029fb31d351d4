/*
 * Runs the export's preparation on the live base for one course, lists the resulting courses as
 * rows, then puts the base and display back as they were. A session object owns a guard: building
 * it records the display state and widens the weeks to the whole year, analysing a course takes
 * the snapshot and picks one preparation from the course's warning bits, and destruction undoes it
 * all. The guard must exist before anything is changed, and the snapshot before any course is
 * touched. The same guard and preparation functions are handed to the whole export through its
 * table of services.
 */
#include "ui/courses/WinDetailExport.h"

#include <algorithm>
#include <memory>

#include "exchange/text/Zem2DBase.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/repartition/WinRepar.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinGroup.h"

namespace zem::WinDetailExport {
namespace {

namespace C = WinCours;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicListeCoursDetaildesCours", "Détail des cours exportés"},
    {"FicAffDetailCoursExportTAMRELInformation", "Information"},
    {"FicAffDetailCoursExportTAMRELUniquementService", "Seul le service est exporté"},
    {"FicAffDetailCoursExportTAMRELNonExporteTAMREL", "Non exporté :"},
    {"FicAffDetailCoursExportTAMRELIlNeContientAucunEleve", "il ne contient aucun élève"},
    {"FicAffDetailCoursExportTAMRELIlNeContientAucunProfesseur", "il ne contient aucun professeur"},
    {"FicAffDetailCoursExportTAMRELPluiseursProfEtPasDeModeRepartition",
     "plusieurs professeurs et pas de mode de répartition"},
    {"FicAffDetailCoursExportTAMRELRessourcesNonPrecisees", "ressources non précisées"},
};

// Counts the living TDetailExport objects. Guards taken through the export's services do not count
// here.
std::int32_t sessions = 0;

// The courses sharing the current course's identifier, sorted.
std::vector<std::uint32_t> CoursDeMemeIdentifiant() {
  // Starts from whichever course is current, so the caller must position the unit first. The
  // result is sorted because std::set_difference needs sorted ranges.
  std::vector<std::uint32_t> r;
  C::ParcourirCoursDeMemeIdentifiant(
      [&r] {
        r.push_back(C::Unite().NumeroCourant());
        return false;
      },
      false);
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

TCas CasDuCours(std::uint16_t w, std::uint8_t statutExport) {
  // The order of the tests decides when several bits are set: a refusal wins over everything, and
  // a cut over a distribution. For example 0x1400 holds both 0x400 and 0x1000 and gives Decoupe.
  if ((w & MasqueRefus) != 0 || statutExport == 2) return TCas::Aucun;
  if ((w & MasqueDecoupe) != 0) return TCas::Decoupe;
  if ((w & BitRepartition) != 0) return TCas::Repartition;
  if ((w & BitPere) != 0) return TCas::Pere;
  return TCas::Aucun;
}

std::string TexteAnomalies(std::uint16_t w) {
  if ((w & MasqueRefus) == 0) return {};
  // Two bits of MasqueRefus, 0x4 and 0x20, have no entry here, so a course refused for them alone
  // gets the head text and the blank. With 0x140 the reasons come out in table order: no student,
  // then no teacher.
  static const std::pair<std::uint16_t, const char*> raisons[] = {
      {0x40, "FicAffDetailCoursExportTAMRELIlNeContientAucunEleve"},
      {0x100, "FicAffDetailCoursExportTAMRELIlNeContientAucunProfesseur"},
      {0x1, "FicAffDetailCoursExportTAMRELPluiseursProfEtPasDeModeRepartition"},
      {0x8, "FicAffDetailCoursExportTAMRELRessourcesNonPrecisees"},
  };
  std::string r;
  for (const auto& [bit, cle] : raisons)
    if ((w & bit) != 0) {
      if (!r.empty()) r += ", ";
      r += Traduire(cle);
    }
  std::string texte = Traduire("FicAffDetailCoursExportTAMRELNonExporteTAMREL");
  texte += ' ';
  texte += r;
  return texte;
}

TGardeInstantane::TGardeInstantane() {
  selection_ = WinAffCours::CopierSelectionCours();
  periode_ = WinDomaine::PeriodeSelectionnee;
  domaineAffichage_ = WinDomaine::SemainesSelectionnees;
  domainesCourants_.assign(WinDomaine::DomainesCourants.begin(), WinDomaine::DomainesCourants.end());
  // Read before any preparation, so that the marks the preparation sets are not mistaken for the
  // user's own changes.
  baseModifiee_ = MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante);
  composantModifie_ = WinFichier::ComposantBaseModifie;
}

TGardeInstantane::~TGardeInstantane() { Restaurer(); }

bool TGardeInstantane::Prendre() {
  if (instantane_) return true;
  TNetBase* base = NetBase::Courante();
  // Leaves before anything is suspended or saved, so a failed call has nothing to undo.
  if (!base) return false;
  WinArchivageEtSauvegarde::SuspendreMinuteries();
  minuteries_ = true;
  WinBase::SauverPositionsBase();
  compteurs_.clear();
  for (std::int32_t i = 1; i <= base->NombreTables(); ++i) {
    TNetXi* t = base->Table(i);
    if (!t) continue;
    TCompteursTable c;
    c.Table = i;
    // Stays false when the table has no such hook or the hook gives no identifier; the restore
    // then leaves that table's last identifier alone.
    c.AvecDernier = t->SurDernierIdent && t->SurDernierIdent(c.Dernier);
    if (t->SurCompteurs) t->SurCompteurs(c.Autres);
    compteurs_.push_back(c);
  }
  base->PrendreInstantane();
  instantane_ = true;
  return true;
}

void TGardeInstantane::RestaurerBase() {
  if (!instantane_) return;
  // Cleared first, so a later call, from Restaurer or the destructor, does nothing instead of
  // restoring twice.
  instantane_ = false;
  if (TNetBase* base = NetBase::Courante()) {
    base->RestaurerInstantane(false);
    for (const TCompteursTable& c : compteurs_) {
      TNetXi* t = base->Table(c.Table);
      if (!t) continue;
      if (c.AvecDernier && t->SurFixerDernierIdent) t->SurFixerDernierIdent(c.Dernier);
      if (t->SurFixerCompteurs) t->SurFixerCompteurs(c.Autres);
    }
  }
  WinBase::RestaurerPositionsBase();
}

void TGardeInstantane::Restaurer() {
  RestaurerBase();
  // The state below goes back once, even when no snapshot was taken: TDetailExport changes the
  // period and weeks before it calls Prendre.
  if (restaure_) return;
  restaure_ = true;
  // A base already modified when the guard was made keeps its mark, since those changes still have
  // to be saved.
  if (!baseModifiee_) {
    MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, false);
    if (NetBase::BaseCourante == 0) WinFichier::ComposantBaseModifie = composantModifie_;
  }
  WinDomaine::PeriodeSelectionnee = periode_;
  WinDomaine::SemainesSelectionnees = domaineAffichage_;
  std::copy_n(domainesCourants_.begin(), std::min(domainesCourants_.size(), WinDomaine::DomainesCourants.size()),
              WinDomaine::DomainesCourants.begin());
  // Comes after the base is restored, so the selected numbers refer to the original courses again.
  WinAffCours::SelectionnerCours(selection_);
  if (minuteries_) {
    minuteries_ = false;
    WinArchivageEtSauvegarde::RetablirMinuteries();
  }
}

std::vector<std::uint32_t> PreparerCours(const std::vector<std::uint32_t>& fils,
                                         const std::vector<std::uint32_t>& aRepartir) {
  for (const std::uint32_t f : fils) C::ModifierModeRepartitionCours(f, 0);
  // The export to the marks product gathers the classes of the courses
  // it prepares, both rules on.
  if (!fils.empty()) WinGroup::GenererGroupesDesCours(fils, true, true);
  // With nothing to distribute, the selection and the export flag are left untouched, which is the
  // path taken for the children of a father.
  if (aRepartir.empty()) return {};
  WinAffCours::SelectionnerCours(aRepartir);
  WinRepar::RepartitionPourExportation = true;
  WinRepar::LancerRepartition(1, true, false, aRepartir);
  return WinRepar::ResultatsRepartition();
}

// The distribution made for the export always goes.
void TerminerPreparation() { WinRepar::AnnulerRepartitionExportation(); }

TDetailExport::TDetailExport() {
  // garde_ is already built when this body runs, so it holds the user's period and weeks before
  // they are overwritten below.
  ++sessions;
  // The preparation works on every week, closed ones included.
  WinDomaine::PeriodeSelectionnee = WinPeriode::Unite().Handle() ? WinPeriode::NumeroPeriodeAnneeComplete() : 0;
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  // Each calendar rank: the weeks of its calendar's periods.
  for (std::uint32_t rang = 1; rang < WinDomaine::DomainesCourants.size(); ++rang)
    if (const std::uint32_t calendrier =
            WinCalendrier::Unite().Handle() ? WinCalendrier::NumeroCalendrierDeRang(rang) : 0;
        calendrier != 0)
      WinDomaine::DomainesCourants[rang] =
          WinPeriode::SemainesDesPeriodesRencontrees(WinDomaine::AnneeComplete, calendrier);
}

bool TDetailExport::AnalyserCours(std::uint32_t cours) {
  // One snapshot for the session: a second analysis must not take the
  // first one's preparation for the base to give back.
  garde_.Prendre();
  lignes_.clear();
  cours_ = cours;
  anomalies_ = 0;
  auto& u = C::Unite();
  // Without a snapshot the preparation could not be undone, so the analysis stops here with no
  // rows and no warning bits.
  if (!garde_.Pris() || !u.Handle() || !C::AllerAuCours(cours)) return false;
  anomalies_ = C::AnomaliesCoursCourant();
  TCours k{};
  u.CopierArticle(cours, &k);
  switch (CasDuCours(anomalies_, k.StatutExportTamrel)) {
    case TCas::Aucun:
      break;
    case TCas::Decoupe: {
      // The export's cut, rooms not counted: the course and the courses cut
      // from it share its identifier. The cut leaves compaction suspended
      // so that the pieces stay apart for as long as they are shown.
      const std::vector<std::uint32_t> avant = CoursDeMemeIdentifiant();
      // Compared with the level after the cut: only a rise means this session has a suspension to
      // lift later.
      const int suspension = WinCompactageCours::NiveauSuspension;
      {
        TListeNumeros l{};
        Traces::InitialiserListe(l);
        Traces::InsererTrie(cours, l);
        C::ScinderCoursSelonRessources(l, false);
        Traces::LibererListe(l);
      }
      compactage_ = WinCompactageCours::NiveauSuspension > suspension;
      // The cut may leave another course current, and the next walk reads the identifier of the
      // current one.
      C::AllerAuCours(cours);
      const std::vector<std::uint32_t> apres = CoursDeMemeIdentifiant();
      // Keeps only the pieces the cut created. With course 12, {12, 40} before and {12, 40, 57,
      // 58} after, the difference is {57, 58}; adding 12 gives the rows {12, 57, 58}, and 40,
      // which existed already, stays out.
      std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(),
                          std::back_inserter(lignes_));
      lignes_.push_back(cours);
      std::sort(lignes_.begin(), lignes_.end());
      lignes_.erase(std::unique(lignes_.begin(), lignes_.end()), lignes_.end());
      // The export to the marks product gathers the classes of the courses
      // it prepares, both rules on.
      WinGroup::GenererGroupesDesCours(lignes_, true, true);
      break;
    }
    case TCas::Repartition:
      // Set before the call, so the distribution is taken back even when it yields no course.
      repartition_ = true;
      lignes_ = PreparerCours({}, {cours});
      break;
    case TCas::Pere: {
      C::ParcourirCoursFilsParIndex(cours, [this] {
        lignes_.push_back(C::Unite().NumeroCourant());
        return false;
      });
      std::sort(lignes_.begin(), lignes_.end());
      // The returned list is empty here and ignored: the rows are the children themselves.
      PreparerCours(lignes_, {});
      break;
    }
  }
  // Drops zero numbers and courses that do not exist once the preparation is done, so each row
  // left can be shown.
  lignes_.erase(std::remove_if(lignes_.begin(), lignes_.end(),
                               [](std::uint32_t c) { return c == 0 || !C::ExisteCours(c); }),
                lignes_.end());
  return !lignes_.empty();
}

bool TDetailExport::ColonnePeriode() const {
  return WinPeriode::Unite().Handle() && WinPeriode::Unite().Nombre() > 1;
}

void TDetailExport::Restaurer() {
  if (repartition_) {
    // The distribution is taken back while the prepared base is still in place. Compaction resumes
    // only after the base is restored, otherwise it could act on the cut pieces.
    TerminerPreparation();
    repartition_ = false;
  }
  lignes_.clear();
  garde_.RestaurerBase();
  if (compactage_) {
    compactage_ = false;
    WinCompactageCours::ReprendreCompactage(false);
  }
  garde_.Restaurer();
}

TDetailExport::~TDetailExport() {
  Restaurer();
  // Lowered after the restore, so DetailEnCours stays true while the base is being put back. The
  // guard's own destructor runs next and finds nothing left to do.
  --sessions;
}

bool DetailEnCours() { return sessions > 0; }

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  sessions = 0;
  // The export to the marks product prepares the base as the detail does.
  auto& s = Zem2DBase::ServicesPreparation;
  // The guard travels as an opaque pointer: releasing its last holder runs the destructor, which
  // restores everything. A null pointer means there was no base to snapshot.
  s.PrendreInstantane = []() -> std::shared_ptr<void> {
    auto garde = std::make_shared<TGardeInstantane>();
    if (!garde->Prendre()) return nullptr;
    return garde;
  };
  s.PreparerCours = PreparerCours;
  s.TerminerPreparation = TerminerPreparation;
  s.IdentifierGroupesDesCours = [](bool etablissementCourant) {
    WinGroup::GenererGroupes(true, true, etablissementCourant);
  };
  s.SelectionCours = [] { return WinAffCours::CopierSelectionCours(); };
  s.SelectionnerCours = [](const std::vector<std::uint32_t>& cours) { WinAffCours::SelectionnerCours(cours); };
}

}  // namespace zem::WinDetailExport
