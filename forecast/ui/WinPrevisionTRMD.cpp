/*
 * Computes a table that sets teaching needs against teaching means, one row per discipline plus
 * totals, and turns its cells into text. Calculer collects the needs first, from class structures
 * or through a replaceable service, then adds rows for the teachers' disciplines, counts the
 * teachers into each row and sorts. The text methods address rows by a number starting at 1 in
 * that sorted order, so a row number holds only until the next Calculer. ModifierHSADiscipline
 * writes to the base and adjusts the row and totals in place, without a new calculation.
 */
#include "forecast/ui/WinPrevisionTRMD.h"

#include <algorithm>

#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "framework/Crochets.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "store/Xi.h"

namespace zem {

namespace {

namespace Str = WinStructureClassePrev;
namespace Liens = WinRelationStructureServiceClassePrev;
using WinPrevisionTRMD::TexteDureeTRMD;

const Traduction::TTexte TextesPrevisionTRMD[] = {
    {"FicAffPrevisionTRMDSansDiscipline", "Sans discipline"},
};

std::int32_t BorneTRMD(std::int64_t v) {
  // Out-of-range results stop at the 32-bit limits instead of wrapping. The lower limit is written
  // as a subtraction because 2147483648 does not fit an int before the minus sign applies.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -2147483647 - 1, 2147483647));
}

}  // namespace

std::int32_t TLigneTRMD::TotalMoyens() const {
  // The first operand is widened, so the whole sum runs in 64 bits and only the result is bounded.
  // Hours of 5400 and 1200 with HSA 300 and restitution 600 give 6300.
  return BorneTRMD(std::int64_t{HeuresDefinitives} + HeuresProvisoires + HSA - Restitution);
}

// Finds the discipline's row or appends it. The reference points into a vector and is lost as soon
// as another row is appended, so callers use it at once.
TLigneTRMD& TPrevisionTRMD::Ligne(std::uint32_t discipline) {
  for (TLigneTRMD& l : lignes_)
    if (l.Discipline == discipline) return l;
  TLigneTRMD l;
  l.Discipline = discipline;
  void* h = WinDiscipline::Unite().Handle();
  // Rank in the name index, used only for the final sort; 0, which sorts first, stands for
  // discipline 0 or a table that is not open.
  l.RangDiscipline = h && discipline ? Xi::RangDe(h, discipline, WinDiscipline::IndexNom) : 0;
  // Restitution and HSA are read once, when the row is made. They enter the totals later, in
  // Calculer, and not here.
  l.Restitution = WinDiscipline::RestitutionMoyensDiscipline(discipline);
  l.HSA = WinDiscipline::Unite().Valeur(discipline, &TDiscipline::HSADiscipline);
  lignes_.push_back(std::move(l));
  return lignes_.back();
}

void TPrevisionTRMD::AjouterBesoin(std::uint32_t discipline, std::int32_t a, std::int32_t e) {
  // An unknown discipline adds neither a row nor anything to the totals, which keeps the two in
  // step.
  if (!WinDiscipline::Unite().Existe(discipline)) return;
  TLigneTRMD& l = Ligne(discipline);
  l.Enseigne = BorneTRMD(std::int64_t{l.Enseigne} + a);
  l.Pondere = BorneTRMD(std::int64_t{l.Pondere} + e);
  // Pondere and Besoins grow alike here; they part later, when CompterProfesseurs adds the
  // teachers' AHE to Besoins alone.
  l.Besoins = BorneTRMD(std::int64_t{l.Besoins} + e);
  totaux_.Besoins += e;
  totaux_.Enseigne += a;
  totaux_.Pondere += e;
}

// The base's preference picks the source of the needs; any value other than 0 means by classes.
void TPrevisionTRMD::Calculer() { Calculer(WinPreference::InfosBaseCourante().PrevisionParClasses != 0); }

void TPrevisionTRMD::Calculer(bool parClasse) {
  // Rows and totals are both emptied, since everything below accumulates into them.
  lignes_.clear();
  totaux_ = {};
  // Needs.
  if (parClasse) {
    if (Str::Unite().Handle())
      Str::Unite().Parcourir(0, [this] {
        const std::uint32_t s = Str::Unite().NumeroCourant();
        const std::int32_t n = Str::NombreStructuresStructureClassePrevCourante();
        // A structure with a count of 0 or without a service brings no need, and the test must
        // come before its first service is asked for.
        if (n == 0 || !Str::StructureClassePrevCouranteAUnService()) return false;
        const std::uint32_t service = Liens::PremierServiceDeStructure(s);
        const std::int32_t duree =
            WinServiceClassePrev::DureeServiceClassePrev(service, Str::GenreDureeStructureClassePrevCourante());
        // The first service's duration times the number of structures: 60 minutes for 3 structures
        // give 180. The weighting is then applied to that product, not to the single duration.
        const std::int32_t a = BorneTRMD(std::int64_t{duree} * n);
        const std::int32_t e = WinPonderation::AppliquerPonderation(
            a, WinPonderation::ValeurPonderation(WinServiceClassePrev::PonderationServiceClassePrev(service)));
        // The discipline is the structure's own; the service supplies only the duration and the
        // weighting.
        AjouterBesoin(Str::DisciplineStructureClassePrevCourante(), a, e);
        return false;
      });
  } else if (WinPrevisionTRMD::Services.ParcourirBesoinsMEF) {
    WinPrevisionTRMD::Services.ParcourirBesoinsMEF(
        [this](const TBesoinTRMD& b) { AjouterBesoin(b.Discipline, b.Heures, b.Ponderes); });
  }
  // Every discipline with a teacher has its line.
  auto& P = WinProfesseur::Unite();
  const std::uint32_t disciplineParDefaut = WinDiscipline::NumeroDisciplineParDefaut();
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  const std::uint32_t profParDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  if (P.Handle())
    P.Parcourir(0, [&] {
      const std::uint32_t p = P.NumeroCourant();
      const std::uint32_t d = P.Tampon()->Discipline;
      // The undesignated and the default teacher open no row, and neither does the default
      // discipline, which has one only when a need was added for it.
      if (p != nonDesigne && p != profParDefaut && d != disciplineParDefaut &&
          WinDiscipline::Unite().Existe(d))
        Ligne(d);
      return false;
    });
  // Runs once the set of rows is complete: each row's HSA and restitution must enter the totals
  // exactly once, and CompterProfesseurs adds no row, so the references held here stay valid.
  for (TLigneTRMD& l : lignes_) {
    totaux_.HSA += l.HSA;
    // Only HSA less restitution goes in here; CompterProfesseurs adds each counted teacher's hours
    // to the same total, which matches TotalMoyens() summed over the rows.
    totaux_.TotalMoyens += std::int64_t{l.HSA} - l.Restitution;
    totaux_.ProvisoiresMoinsRestitutions -= l.Restitution;
    CompterProfesseurs(l);
  }
  // Last, because it moves the rows and so fixes the row numbers the text methods take. Rows of
  // equal rank come in no particular order.
  std::sort(lignes_.begin(), lignes_.end(),
            [](const TLigneTRMD& a, const TLigneTRMD& b) { return a.RangDiscipline < b.RangDiscipline; });
}

// Walks all the teachers for a single row and keeps those of its discipline, so the cost of
// Calculer grows with rows times teachers.
void TPrevisionTRMD::CompterProfesseurs(TLigneTRMD& l) {
  auto& P = WinProfesseur::Unite();
  if (!P.Handle()) return;
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  const std::uint32_t profParDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  P.Parcourir(0, [&] {
    const std::uint32_t p = P.NumeroCourant();
    const TProfesseur& t = *P.Tampon();
    // A teacher without a discipline counts in the row of discipline 1.
    const std::uint32_t d = t.Discipline != 0 ? t.Discipline : 1;
    // Teachers without a name, or whose NombreDOccurences is not 1, are left out, as are the two
    // special teachers.
    if (d != l.Discipline || t.Nom.empty() || t.NombreDOccurences != 1 || p == nonDesigne ||
        p == profParDefaut)
      return false;
    // What is counted is what is shown: a quota below the discharge brings
    // nothing rather than taking hours away.
    const std::int32_t q =
        WinPrevisionTRMD::ApportProfesseur(t.QuotiteService, WinProfesseur::DechargeProfesseurCourant());
    bool compte = false;
    if (WinStatut::EstStatutDefinitif(t.Statut)) {
      // The list stays sorted by teacher number: binary_search relies on it to refuse a teacher
      // already present, and lower_bound gives the place that preserves it.
      if (!std::binary_search(l.ProfesseursDefinitifs.begin(), l.ProfesseursDefinitifs.end(), p)) {
        l.ProfesseursDefinitifs.insert(
            std::lower_bound(l.ProfesseursDefinitifs.begin(), l.ProfesseursDefinitifs.end(), p), p);
        l.HeuresDefinitives = BorneTRMD(std::int64_t{l.HeuresDefinitives} + q);
        totaux_.Definitives += q;
        // The post counts even when the teacher's hours come to 0 after the discharge.
        totaux_.PostesDefinitifs += 1;
        compte = true;
      }
    } else if (WinStatut::EstStatutProvisoire(t.Statut)) {
      if (!std::binary_search(l.ProfesseursProvisoires.begin(), l.ProfesseursProvisoires.end(), p)) {
        l.ProfesseursProvisoires.insert(
            std::lower_bound(l.ProfesseursProvisoires.begin(), l.ProfesseursProvisoires.end(), p), p);
        l.HeuresProvisoires = BorneTRMD(std::int64_t{l.HeuresProvisoires} + q);
        totaux_.Provisoires += q;
        totaux_.PostesProvisoires += 1;
        // Calculer has already taken the restitution off this total, so adding the hours gives the
        // net figure.
        totaux_.ProvisoiresMoinsRestitutions += q;
        compte = true;
      }
    }
    // False for a status that is neither definitive nor provisional: such a teacher brings no
    // hours, no post and no AHE.
    if (compte) {
      const std::int32_t ahe = WinProfesseur::AHEProfesseurCourant();
      l.AHE = BorneTRMD(std::int64_t{l.AHE} + ahe);
      // AHE raises the needs as well as its own column, while the teacher's hours q go to the
      // means.
      l.Besoins = BorneTRMD(std::int64_t{l.Besoins} + ahe);
      totaux_.Besoins += ahe;
      totaux_.AHE += ahe;
      totaux_.TotalMoyens += q;
    }
    return false;
  });
}

// The row number as the text methods expect it, starting at 1; 0 means the discipline has no row,
// and those methods answer it with an empty text.
std::size_t TPrevisionTRMD::LigneDeDiscipline(std::uint32_t discipline) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Discipline == discipline) return i + 1;
  return 0;
}

namespace {
const TLigneTRMD* LigneTRMDDe(const std::vector<TLigneTRMD>& lignes, std::size_t ligne) {
  // The one range check behind the cell texts: row 0 or a row past the end gives null, which each
  // caller turns into an empty cell.
  return ligne >= 1 && ligne <= lignes.size() ? &lignes[ligne - 1] : nullptr;
}
// Leaves the cell empty when the condition fails, so that a zero duration is not printed.
std::string SiTRMD(bool condition, std::int64_t minutes) {
  return condition ? TexteDureeTRMD(minutes) : std::string();
}
}  // namespace

std::string TPrevisionTRMD::TexteTRMDDiscipline(std::size_t ligne, int tailleAffichage) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  if (!l) return {};
  if (l->Discipline == WinDiscipline::NumeroDisciplineParDefaut())
    return Traduction::Traduire("FicAffPrevisionTRMDSansDiscipline");
  std::string t = WinDiscipline::NomDiscipline(l->Discipline);
  // The label joins the name only from display size 4 up.
  if (tailleAffichage > 3) {
    t += "  ";
    t += WinDiscipline::LibelleDiscipline(l->Discipline);
  }
  return t;
}
std::string TPrevisionTRMD::TexteTRMDPonderees(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l ? SiTRMD(l->Pondere > 0, l->Pondere) : std::string();
}
std::string TPrevisionTRMD::TexteTRMDAHE(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l ? SiTRMD(l->AHE != 0, l->AHE) : std::string();
}
std::string TPrevisionTRMD::TexteTRMDBesoins(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l ? SiTRMD(l->Besoins != 0, l->Besoins) : std::string();
}
std::string TPrevisionTRMD::TexteTRMDPostesDefinitifs(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l && !l->ProfesseursDefinitifs.empty() ? std::to_string(l->ProfesseursDefinitifs.size())
                                                 : std::string();
}
std::string TPrevisionTRMD::TexteTRMDHeuresDefinitives(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l ? SiTRMD(l->HeuresDefinitives > 0, l->HeuresDefinitives) : std::string();
}
std::string TPrevisionTRMD::TexteTRMDEcartD(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  // Negative when definitive hours fall short of the needs: 5400 against 6000 gives -600. An exact
  // match leaves the cell empty.
  return l ? SiTRMD(l->HeuresDefinitives != l->Besoins, std::int64_t{l->HeuresDefinitives} - l->Besoins)
           : std::string();
}
std::string TPrevisionTRMD::TexteTRMDHSA(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l ? SiTRMD(l->HSA > 0, l->HSA) : std::string();
}
std::string TPrevisionTRMD::TexteTRMDPostesProvisoires(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l && !l->ProfesseursProvisoires.empty() ? std::to_string(l->ProfesseursProvisoires.size())
                                                  : std::string();
}
std::string TPrevisionTRMD::TexteTRMDHeuresProvisoires(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  if (!l) return {};
  std::string t = SiTRMD(l->HeuresProvisoires > 0, l->HeuresProvisoires);
  // The restitution is shown next to the hours and not subtracted from them; the net effect
  // appears in the total means column.
  if (l->Restitution > 0) {
    t += " - ";
    t += TexteDureeTRMD(l->Restitution);
  }
  return t;
}
std::string TPrevisionTRMD::TexteTRMDTotalMoyens(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  return l ? SiTRMD(l->TotalMoyens() != 0, l->TotalMoyens()) : std::string();
}
std::string TPrevisionTRMD::TexteTRMDEcartP(std::size_t ligne) const {
  const TLigneTRMD* l = LigneTRMDDe(lignes_, ligne);
  if (!l) return {};
  // Widened before subtracting, since the difference of two 32-bit values may not fit in 32 bits;
  // TexteDureeTRMD bounds it afterwards.
  const std::int64_t ecart = std::int64_t{l->TotalMoyens()} - l->Besoins;
  return SiTRMD(ecart != 0, ecart);
}

std::string TPrevisionTRMD::TexteColonne(int colonne, std::size_t ligne, int taille) const {
  const TPrevisionTRMD& p = *this;
  // Columns count from 1, and TexteTotal uses the same numbers, so a column moved here must move
  // there too.
  switch (colonne) {
    case 1: return p.TexteTRMDDiscipline(ligne, taille);
    case 2: return p.TexteTRMDPonderees(ligne);
    case 3: return p.TexteTRMDAHE(ligne);
    case 4: return p.TexteTRMDBesoins(ligne);
    case 5: return p.TexteTRMDPostesDefinitifs(ligne);
    case 6: return p.TexteTRMDHeuresDefinitives(ligne);
    case 7: return p.TexteTRMDEcartD(ligne);
    case 8: return p.TexteTRMDHSA(ligne);
    case 9: return p.TexteTRMDPostesProvisoires(ligne);
    case 10: return p.TexteTRMDHeuresProvisoires(ligne);
    case 11: return p.TexteTRMDTotalMoyens(ligne);
    case 12: return p.TexteTRMDEcartP(ligne);
    default: return {};
  }
}

std::string TPrevisionTRMD::TexteTotal(int colonne) const {
  const TPrevisionTRMD& p = *this;
  switch (colonne) {
    case 1: return Traduction::Traduire("FicAffPrevisionTRMDTotaux");
    case 2: return p.TexteTotalTRMDPonderees();
    case 3: return p.TexteTotalTRMDAHE();
    case 4: return p.TexteTotalTRMDBesoins();
    case 6: return p.TexteTotalTRMDHeuresDefinitives();
    // The test for a difference stands here because TexteTotalTRMDEcartD formats a zero as well;
    // column 12 is handled in the same way.
    case 7: return p.Totaux().Definitives != p.Totaux().Besoins ? p.TexteTotalTRMDEcartD() : std::string();
    case 8: return p.TexteTotalTRMDHSA();
    case 9: return p.TexteTotalTRMDPostesProvisoires();
    case 10: return p.TexteTotalTRMDHeuresProvisoires();
    case 11: return p.TexteTotalTRMDTotalMoyens();
    case 12: return p.Totaux().TotalMoyens != p.Totaux().Besoins ? p.TexteTotalTRMDEcartP() : std::string();
    default: return {};
  }
}

std::string TPrevisionTRMD::TexteTotalTRMDPonderees() const { return SiTRMD(totaux_.Pondere > 0, totaux_.Pondere); }
std::string TPrevisionTRMD::TexteTotalTRMDAHE() const { return SiTRMD(totaux_.AHE > 0, totaux_.AHE); }
// Printed even at 0, unlike the other duration totals that go through SiTRMD.
std::string TPrevisionTRMD::TexteTotalTRMDBesoins() const { return TexteDureeTRMD(totaux_.Besoins); }
std::string TPrevisionTRMD::TexteTotalTRMDHeuresDefinitives() const {
  return SiTRMD(totaux_.Definitives != 0, totaux_.Definitives);
}
std::string TPrevisionTRMD::TexteTotalTRMDEcartD() const {
  return TexteDureeTRMD(totaux_.Definitives - totaux_.Besoins);
}
std::string TPrevisionTRMD::TexteTotalTRMDHSA() const { return SiTRMD(totaux_.HSA > 0, totaux_.HSA); }
std::string TPrevisionTRMD::TexteTotalTRMDPostesProvisoires() const {
  return totaux_.PostesProvisoires > 0 ? std::to_string(totaux_.PostesProvisoires) : std::string();
}
std::string TPrevisionTRMD::TexteTotalTRMDHeuresProvisoires() const {
  return SiTRMD(totaux_.Provisoires != 0, totaux_.ProvisoiresMoinsRestitutions);
}
std::string TPrevisionTRMD::TexteTotalTRMDTotalMoyens() const {
  return SiTRMD(totaux_.TotalMoyens != 0, totaux_.TotalMoyens);
}
std::string TPrevisionTRMD::TexteTotalTRMDEcartP() const {
  return TexteDureeTRMD(totaux_.TotalMoyens - totaux_.Besoins);
}

bool TPrevisionTRMD::ModifierHSADiscipline(std::size_t ligne, std::int32_t minutes) {
  // Nothing is changed for a row out of range or while the base is open for consultation only.
  if (ligne < 1 || ligne > lignes_.size() || WinFichier::EnConsultation()) return false;
  TLigneTRMD& l = lignes_[ligne - 1];
  // The discipline must be made current first, because the change applies to the current one. The
  // row and totals are touched only after the write succeeds.
  if (!WinDiscipline::AllerALaDiscipline(l.Discipline) || !WinDiscipline::ModifierHSADisciplineCourante(minutes))
    return false;
  // Both totals move by the difference, so they must be updated before l.HSA is overwritten: from
  // 120 to 180 minutes each gains 60. The row's own total needs nothing, as TotalMoyens() is
  // computed on demand.
  totaux_.HSA += std::int64_t{minutes} - l.HSA;
  totaux_.TotalMoyens += std::int64_t{minutes} - l.HSA;
  l.HSA = minutes;
  WinFichier::SignalerBaseModifiee();
  return true;
}

void TPrevisionTRMD::ReprendreRestitution(std::size_t ligne) {
  if (ligne < 1 || ligne > lignes_.size()) return;
  TLigneTRMD& l = lignes_[ligne - 1];
  l.Restitution = WinDiscipline::RestitutionMoyensDiscipline(l.Discipline);
}

namespace WinPrevisionTRMD {

std::int32_t ApportProfesseur(std::int32_t quotiteService, std::int32_t decharge) {
  // A quota of 1080 with a discharge of 180 gives 900; 120 with 180 gives 0, not -60.
  return BorneTRMD(std::max<std::int64_t>(std::int64_t{quotiteService} - decharge, 0));
}

std::string TexteDureeTRMD(std::int64_t minutes) {
  return TCustomTime::DureeEnChaine(BorneTRMD(minutes), false, false);
}

TServicesPrevisionTRMD ServicesParDefaut() {
  TServicesPrevisionTRMD s;
  // Each class or group of a forecast structure needs the structure's
  // duration in its own discipline.
  s.ParcourirBesoinsMEF = [](const TActionBesoinTRMD& action) {
    auto& L = WinRelationDisciplineStructurePRV::Unite();
    auto& S = WinStructurePRV::Unite();
    if (!L.Handle() || !S.Handle()) return;
    L.Parcourir(0, [&] {
      const TRelationDisciplineStructurePRV lien = *L.Tampon();
      TStructurePRV x{};
      // A link whose structure cannot be read is passed over and brings no need.
      if (!S.CopierArticle(lien.StructurePRV, &x)) return false;
      TBesoinTRMD b;
      b.Discipline = lien.Discipline;
      // Each link brings the full duration: a 60-minute structure linked to three disciplines adds
      // 60 to each, not 20.
      b.Heures = BorneTRMD(x.DureeMEF);
      b.Ponderes = WinPonderation::AppliquerPonderation(
          b.Heures, WinPonderation::ValeurPonderation(x.Ponderation));
      action(b);
      return false;
    });
  };
  return s;
}

void Initialiser() {
  // Until this runs, Calculer finds only what Services held before. The same factory is declared
  // below as the source of the defaults.
  Services = ServicesParDefaut();
  Crochets::Declarer("WinPrevisionTRMD::Services", "zem_forecast_ui", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServicesPrevisionTRMD, ParcourirBesoinsMEF)},
                     &ServicesParDefaut);
  Traduction::AjouterTextes(TextesPrevisionTRMD);
}

}  // namespace WinPrevisionTRMD
}  // namespace zem
