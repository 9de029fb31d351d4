/*
 * Replaces unplaced courses by new ones cut to a table of types, each a duration in places, a
 * number and a weekly or fortnightly kind. The table belongs to the current base and is created on
 * first use; its ticked rows drive both the real transformation and the forecast mode. In the
 * first, PreparerTransformation narrows the selection and asks for consent, then TransformerCours
 * duplicates each course per ticked type and deletes it. In the second, a service's planned pieces
 * fill the table and the edited table is written back to one or several services. Time totals are
 * counted in half places per week, so fortnightly courses stay whole numbers.
 */
#include "ui/courses/WinTrans.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinClasse.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinTraiterCours.h"

namespace zem::WinTrans {

namespace {

namespace C = WinCours;
using Traduction::Traduire;

const Traduction::TTexte TextesWinTrans[] = {
    {"WinTransCoursTransformeUniquementSurPeriodeActive",
     "Le cours sera transformé sur la période active uniquement."},
    {"WinTransCoursTransformesUniquementSurPeriodeActive",
     "Les cours seront transformés sur la période active uniquement."},
    {"WinTransCoursTransformeUniquementSurPeriodesNonCloturees",
     "Le cours sera transformé sur les périodes non clôturées uniquement."},
    {"WinTransCoursTransformesUniquementSurPeriodesNonCloturees",
     "Les cours seront transformés sur les périodes non clôturées uniquement."},
    {"WinTransConfirmezTransformation", "Confirmez-vous la transformation ?"},
    {"WinTransPasTransformationAEffectuer", "Aucune transformation à effectuer."},
};

// Bytes of one stored row: duration 4, number 4, kind 1, tick 1 and two zero bytes.
// EcrireTableTypes and LireTableTypes must both follow this layout.
constexpr std::size_t TailleType = 12;
constexpr std::uint32_t NombreMaximum = 99;

// One table per open base, and its copy kept aside during a forecast split.
std::array<std::unique_ptr<std::vector<TTypeCours>>, 40> tables_;
std::array<std::unique_ptr<std::vector<TTypeCours>>, 40> copies_;

std::size_t BaseTrans() { return static_cast<std::size_t>(std::clamp(NetBase::BaseCourante, 0, 39)); }

// Falls back to 1 because AppliquerAuService divides by this value.
std::uint32_t PlacesParHeure() {
  const std::int32_t p = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  return p > 0 ? static_cast<std::uint32_t>(p) : 1u;
}

// Sixteen rows, durations 1 to 8 in both kinds, none ticked: a fresh table transforms nothing
// until the user chooses.
std::vector<TTypeCours> ParDefaut() {
  std::vector<TTypeCours> t;
  for (std::uint32_t d = 1; d <= 8; ++d) {
    t.push_back({d, 1, Hebdomadaire, 0});
    t.push_back({d, 1, Quinzaine, 0});
  }
  return t;
}

// At least 1 in every case, which the clamp in RemplirTableTypesDeService needs for its upper
// bound.
std::uint32_t DureeMaximale() {
  const std::int32_t p = WinPreference::InfosBaseCourante().PlacesParJour;
  return p > 0 ? static_cast<std::uint32_t>(p) : 8u;
}

// Least significant byte first, so the stored form does not depend on the machine; Lire32 reads it
// back the same way.
void Ecrire32(std::vector<std::uint8_t>& o, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) o.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
std::uint32_t Lire32(const std::vector<std::uint8_t>& o, std::size_t i) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(o[i + static_cast<std::size_t>(k)]) << (8 * k);
  return v;
}

}  // namespace

// The reference follows the base that is current at the time of the call and dies with
// DetruireTableTypes or Finaliser. Fetch it again after a change of base rather than keeping it.
std::vector<TTypeCours>& TableTypes() {
  const auto base = static_cast<std::size_t>(std::clamp(NetBase::BaseCourante, 0, 39));
  if (!tables_[base]) tables_[base] = std::make_unique<std::vector<TTypeCours>>(ParDefaut());
  return *tables_[base];
}

void InitialiserTableTypes() { TableTypes() = ParDefaut(); }

// The next call to TableTypes for this base builds the default table again.
void DetruireTableTypes() {
  const auto base = static_cast<std::size_t>(std::clamp(NetBase::BaseCourante, 0, 39));
  tables_[base].reset();
}

std::vector<std::uint8_t> EcrireTableTypes() {
  std::vector<std::uint8_t> o;
  const std::vector<TTypeCours>& t = TableTypes();
  Ecrire32(o, static_cast<std::uint32_t>(t.size()));
  for (const TTypeCours& k : t) {
    Ecrire32(o, k.Duree);
    Ecrire32(o, k.Nombre);
    o.push_back(k.Genre);
    o.push_back(k.Coche);
    o.push_back(0);
    o.push_back(0);
  }
  return o;
}

// The table is reset first and replaced only once the whole input has been read, so a false answer
// leaves the defaults and never a half-read table. A count of zero is accepted and gives an empty
// table.
bool LireTableTypes(const std::vector<std::uint8_t>& octets) {
  InitialiserTableTypes();
  if (octets.size() < 4) return false;
  const std::uint32_t n = Lire32(octets, 0);
  // Dividing the bytes available avoids the overflow that n * 12 could have with a corrupt count.
  // With 28 bytes, (28 - 4) / 12 allows 2 rows; surplus bytes are ignored.
  if (n > (octets.size() - 4) / TailleType) return false;
  std::vector<TTypeCours> lus;
  for (std::uint32_t r = 0; r < n; ++r) {
    const std::size_t i = 4 + r * TailleType;
    TTypeCours k{Lire32(octets, i), Lire32(octets, i + 4), octets[i + 8], octets[i + 9]};
    if (k.Duree < 1 || k.Duree > DureeMaximale() || k.Nombre > NombreMaximum || k.Genre > 1 ||
        k.Coche > 1)
      return false;
    // A row equal to one already read is dropped without failing the read.
    if (std::find(lus.begin(), lus.end(), k) == lus.end()) lus.push_back(k);
  }
  TableTypes() = lus;
  return true;
}

bool TypesChoisis() {
  for (const TTypeCours& k : TableTypes())
    if (k.Coche && k.Nombre > 0) return true;
  return false;
}

// A weekly course counts its duration twice, a fortnightly one once. Three weekly courses of 2
// places and two fortnightly ones of 1 place give 5 courses and 3*2*2 + 2*1*1 = 14 half places.
void CalculerTotaux(std::int64_t& cours, std::int64_t& temps) {
  cours = temps = 0;
  for (const TTypeCours& k : TableTypes()) {
    if (!k.Coche || k.Nombre == 0) continue;
    cours += k.Nombre;
    temps += static_cast<std::int64_t>(k.Duree) * k.Nombre * (k.Genre == Quinzaine ? 1 : 2);
  }
}

// True when t - r can be written g*p + h*q with whole g and h, each at least 1 if its amount is
// positive. With t = 12, p = 4, q = 3, r = 1 the target is 11: h = 1 leaves 8, which is 2*4, so it
// conforms. The loop ends because a positive q makes the base grow past the target, while a zero q
// stops after one pass.
bool TotalConformeAuService(std::int64_t t, std::int64_t p, std::int64_t q, std::int64_t r) {
  const std::int64_t cible = t - r;
  const std::int64_t g0 = p > 0 ? 1 : 0, h0 = q > 0 ? 1 : 0;
  for (std::int64_t h = h0;; ++h) {
    const std::int64_t base = h * q;
    // Nothing more can reach the target: every sum from here is beyond it.
    if (base + g0 * p > cible) return false;
    if (p > 0) {
      const std::int64_t reste = cible - base;
      if (reste % p == 0 && reste / p >= g0) return true;
    } else if (base == cible) {
      return true;
    }
    if (q <= 0) return false;
  }
}

// False only when the user declines. The selection is already narrowed to the transformable
// courses by then and stays so. An empty result returns true without a question, and avant and
// apres let SignalerResultat report what was left out.
bool PreparerTransformation(std::int32_t& avant, std::int32_t& apres) {
  WinAffCours::TListeCours liste = WinAffCours::CopierSelectionCours();
  avant = static_cast<std::int32_t>(liste.size());
  WinAffCours::RetirerCoursNonTraitables(liste);
  liste.erase(std::remove_if(liste.begin(), liste.end(),
                             [](std::uint32_t c) {
                               // A placed course is dropped here, as is a number whose record can
                               // no longer be read.
                               TCours k{};
                               return !C::Unite().CopierArticle(c, &k) || C::EstPlace(k.Etat);
                             }),
              liste.end());
  apres = static_cast<std::int32_t>(liste.size());
  WinAffCours::SelectionnerCours(liste);
  if (apres == 0) return true;
  const std::int32_t fixes = WinAffCours::NombreCoursFixes(liste);
  const bool un = apres == 1;
  std::string titre, texte;
  if (!WinAffCours::AnneeComplete() && !WinAffCours::CoursDansPeriodeAffichee(liste)) {
    titre = Traduire("WinAffCoursPeriodeActive") + " " +
            WinPeriode::LibellePeriode(WinAffCours::PeriodeAffichee());
    texte = Traduire(un ? "WinTransCoursTransformeUniquementSurPeriodeActive"
                        : "WinTransCoursTransformesUniquementSurPeriodeActive");
  } else if (WinAffCours::AnneeComplete() && WinAffCours::CoursAvecSemainesCloturees(liste)) {
    titre = Traduire(WinAffCours::PlusieursPeriodesDesCours(liste) ? "WinAffCoursPeriodesCloturees"
                                                                    : "WinAffCoursPeriodeCloturee") +
            " " + WinAffCours::LibellePeriodesDesCours(liste);
    texte = Traduire(un ? "WinTransCoursTransformeUniquementSurPeriodesNonCloturees"
                        : "WinTransCoursTransformesUniquementSurPeriodesNonCloturees");
  } else {
    return true;
  }
  texte += "\r\n";
  texte += Traduire("WinTransConfirmezTransformation");
  // The warning about fixed courses only completes a question already being asked; fixed courses
  // alone do not cause one.
  if (fixes > 0) {
    titre += "\r\n";
    titre += Traduire(fixes == 1 ? "WinAffCoursAttentionCoursFixe" : "WinAffCoursAttentionCoursFixes");
  }
  return VclDialogue::AfficherMessage(true, texte, titre, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Accepts a simple teaching course that is unplaced or in failure; anything else answers false
// before the course is touched. The new numbers are appended to nouveaux, which accumulates over
// the whole set.
bool TransformerCoursCourant(std::vector<std::uint32_t>& nouveaux) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return false;
  const TCours k = *C::Unite().Tampon();
  if (k.StatutCours != C::Enseignement || k.Parente != C::CoursSimple ||
      (k.Etat != C::EnEchec && k.Etat != C::NonPlace))
    return false;
  // Without a ticked type nothing replaces the course: it is not even split.
  if (!TypesChoisis()) return false;
  // Both week sets are read before the split, which may change the course: w gives the weeks for
  // the copies, and d serves below to detect that the potential weeks have moved.
  const TypeDomaineHebdomadaire w = C::SemainesOuvertesCoursCourant();
  const TypeDomaineHebdomadaire d = k.DomainePotentiel;
  // The weeks outside stay on a copy that is not transformed.
  WinAffDomaine::ScinderCoursCourant(WinPeriode::SemainesDesPeriodesRencontrees(w, k.Calendrier));
  // The split may leave another record current, so the course is found again before its buffer is
  // read.
  C::AllerAuCours(cours);
  bool traite = false;
  WinCompactageCours::SuspendreCompactage();
  // Kept aside because the loop writes each type's values into the source course itself before
  // duplicating it.
  const std::uint8_t periode = C::Unite().Tampon()->Periode;
  const std::uint8_t choix = C::Unite().Tampon()->ChoixSemaine;
  const std::uint32_t alternance = C::Unite().Tampon()->Alternance;
  for (const TTypeCours& t : TableTypes()) {
    if (!t.Coche || t.Nombre == 0) continue;
    for (std::uint32_t n = 0; n < t.Nombre; ++n) {
      traite = true;
      if (!C::AllerAuCours(cours)) break;
      TCours& c = *C::Unite().Tampon();
      // The source serves as a mould: it takes the kind of the type, is written, and is then
      // duplicated with the type's duration.
      c.Periode = t.Genre == Hebdomadaire ? WinFrequence::SemaineAB : WinFrequence::SemaineQ;
      c.ChoixSemaine = t.Genre == Hebdomadaire ? 3 : choix;
      // The course's own alternation survives only if neither the period nor the potential weeks
      // changed; otherwise it no longer fits and one is computed for the current course.
      c.Alternance = (c.Periode != periode || !(c.DomainePotentiel == d))
                         ? C::AlternanceAutomatiqueCoursCourant()
                         : alternance;
      Xi::Modifier(C::Unite().Handle());
      bool fait = false;
      const std::uint32_t copie = C::DupliquerCoursSurSemaines(static_cast<std::int32_t>(t.Duree), w,
                                                              false, false, fait);
      if (copie != 0) nouveaux.push_back(copie);
    }
  }
  // No return lies between the suspension and this line, and the break above leaves only the inner
  // loop, so the two calls stay paired. Keep it so when adding an exit.
  WinCompactageCours::ReprendreCompactage(false);
  if (C::AllerAuCours(cours)) {
    C::Unite().Tampon()->Periode = periode;
    Xi::Modifier(C::Unite().Handle());
    // Deleted last, since every copy is made from it.
    if (traite) C::SupprimerCours(cours, false);
  }
  return traite;
}

std::vector<std::uint32_t> TransformerCours() {
  std::vector<std::uint32_t> nouveaux;
  if (!TypesChoisis()) {
    VclDialogue::AfficherMessage(true, Traduire("WinTransPasTransformationAEffectuer"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return nouveaux;
  }
  WinTraiterCours::TTraitement t;
  t.Action = [&nouveaux] { return TransformerCoursCourant(nouveaux); };
  t.AvecJauge = false;
  // The processing would refresh for the source numbers, which the action has deleted. The
  // selection and the grids are therefore brought up to date below with the new courses.
  t.ActualiserGrilles = false;
  t.Semaines = WinAffCours::DomaineAffichage();
  WinTraiterCours::TraiterCours(t);
  WinAffCours::SelectionnerCours(nouveaux);
  WinTraiterCours::ActualiserGrillesPourCours(nouveaux);
  if (!nouveaux.empty()) UniteTable::SignalerBaseModifiee();
  return nouveaux;
}

// ---- The forecast mode

void SauverTableTypes() { copies_[BaseTrans()] = std::make_unique<std::vector<TTypeCours>>(TableTypes()); }

// The copy is used up: a second call, or one without a prior save, leaves the table as it is.
void RestaurerTableTypes() {
  auto& copie = copies_[BaseTrans()];
  if (!copie) return;
  TableTypes() = *copie;
  copie.reset();
}

// Starts again from the default table, then ticks one row per planned piece. The answer in
// dedoublements is a sorted list of row indices, so it holds only while the rows keep their
// positions. A service without a forecast course leaves the defaults and an empty list.
void RemplirTableTypesDeService(std::uint32_t service, std::vector<std::uint32_t>& dedoublements) {
  namespace SP = WinServicePrevisionnel;
  namespace CP = WinCoursPrevisionnel;
  InitialiserTableTypes();
  dedoublements.clear();
  if (!SP::AllerAuServicePrevisionnel(service) || !CP::AllerAuCoursPrevisionnelDuServiceCourant())
    return;
  const TCoursPrevisionnel c = *CP::Unite().Tampon();
  std::vector<TTypeCours>& table = TableTypes();
  // Index 1 order: by duration, then kind.
  std::vector<std::size_t> ordre(table.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  const auto parDureeGenre = [&](std::size_t a, std::size_t b) {
    return std::tie(table[a].Duree, table[a].Genre) < std::tie(table[b].Duree, table[b].Genre);
  };
  // The pieces are packed from the start, so the first zero count ends them.
  for (std::size_t i = 0; i < NombrePiecesCoursPrevisionnel && c.TableNombreCours[i] != 0; ++i) {
    // Minutes become whole places, rounded down but never below 1: at 2 places per hour 90 minutes
    // give 3, and at 1 place per hour 20 minutes give 1.
    const std::uint32_t places =
        std::clamp<std::uint32_t>(c.TableDureeCours[i] * PlacesParHeure() / 60, 1, DureeMaximale());
    const std::uint8_t genre = c.TablePeriodeCours[i] == CP::UneSemaineSurDeux ? Quinzaine : Hebdomadaire;
    // Sorted again for each piece, because the previous one may have rewritten the duration and
    // kind of its row.
    std::stable_sort(ordre.begin(), ordre.end(), parDureeGenre);
    std::size_t choisi = table.size();
    // Takes the shortest free row of the same kind that is long enough. From the defaults, a
    // weekly piece of 3 places takes row 4, which is already 3 long; a second such piece takes row
    // 6, of 4 places, and shortens it to 3.
    for (const std::size_t r : ordre)
      if (!table[r].Coche && table[r].Genre == genre && table[r].Duree >= places) {
        choisi = r;
        break;
      }
    if (choisi == table.size()) {
      // Else the first unticked type, weekly ones first (index 2).
      for (const std::uint8_t g : {Hebdomadaire, Quinzaine})
        for (std::size_t r = 0; r < table.size() && choisi == table.size(); ++r)
          if (!table[r].Coche && table[r].Genre == g) choisi = r;
    }
    if (choisi == table.size()) {
      // Appending keeps the earlier indices valid. The new row is missing from ordre, which does
      // no harm as it is ticked at once and could not be chosen again.
      table.push_back({});
      choisi = table.size() - 1;
    }
    TTypeCours& t = table[choisi];
    t.Duree = places;
    t.Genre = genre;
    t.Nombre = std::min<std::uint32_t>(c.TableNombreCours[i], NombreMaximum);
    t.Coche = 1;
    if (c.TableGenreDureeCours[i] == 1 &&
        std::find(dedoublements.begin(), dedoublements.end(), choisi) == dedoublements.end())
      dedoublements.push_back(static_cast<std::uint32_t>(choisi));
  }
  std::sort(dedoublements.begin(), dedoublements.end());
}

// Gives the service's amounts in the half places of CalculerTotaux, ready for
// TotalConformeAuService: at 1 place per hour 90 minutes give 90*2*1/60 = 3. An unknown service
// gives three zeros.
void MontantsService(std::uint32_t service, std::int64_t& p, std::int64_t& q, std::int64_t& r) {
  TServicePrevisionnel s{};
  p = q = r = 0;
  if (!WinServicePrevisionnel::Unite().CopierArticle(service, &s)) return;
  const auto demi = [](std::uint32_t minutes) {
    return static_cast<std::int64_t>(minutes) * 2 * PlacesParHeure() / 60;
  };
  p = demi(s.DureeDedoublee);
  q = demi(s.DureeClasse);
  r = demi(s.DureeReduite);
}

void CalculerTotaux(std::int64_t& cours, std::int64_t& temps,
                    const std::vector<std::uint32_t>& dedoublements) {
  cours = temps = 0;
  const std::vector<TTypeCours>& table = TableTypes();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TTypeCours& k = table[i];
    if (!k.Coche || k.Nombre == 0) continue;
    // A row listed in dedoublements counts double in both totals: three weekly courses of 2 places
    // become 6 courses and 24 half places.
    const std::int64_t m =
        std::find(dedoublements.begin(), dedoublements.end(), i) != dedoublements.end() ? 2 : 1;
    cours += m * k.Nombre;
    temps += m * static_cast<std::int64_t>(k.Duree) * k.Nombre * (k.Genre == Quinzaine ? 1 : 2);
  }
}

// Returns the services actually written. The rows are first gathered into one set of entries, then
// the services concerned are listed, and only then is each written, so no walk over services runs
// while they are being changed. With no row ticked the entries stay at zero and are written as
// such.
std::vector<std::uint32_t> AppliquerAuService(std::uint32_t service,
                                              const std::vector<std::uint32_t>& dedoublements,
                                              bool repercuter) {
  namespace SP = WinServicePrevisionnel;
  namespace CP = WinCoursPrevisionnel;
  std::vector<std::uint32_t> faits;
  TServicePrevisionnel s{};
  if (!SP::Unite().CopierArticle(service, &s) || s.Classe == 0 || TableTypes().empty()) return faits;
  // The entries: the ticked types by duration then kind, equal ones added.
  const std::vector<TTypeCours>& table = TableTypes();
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].Coche && table[i].Nombre > 0) ordre.push_back(i);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    return std::tie(table[a].Duree, table[a].Genre) < std::tie(table[b].Duree, table[b].Genre);
  });
  TCoursPrevisionnel entrees{};
  std::size_t n = 0;
  for (const std::size_t i : ordre) {
    const TTypeCours& t = table[i];
    const std::uint32_t minutes = t.Duree * 60 / PlacesParHeure();
    const std::uint32_t periode = t.Genre == Quinzaine ? CP::UneSemaineSurDeux : CP::ChaqueSemaine;
    const std::uint32_t dedouble =
        std::find(dedoublements.begin(), dedoublements.end(), i) != dedoublements.end() ? 1 : 0;
    std::size_t e = 0;
    // Rows equal in minutes, period and doubling share one entry: weekly rows of 1 place with
    // numbers 2 and 3, at 1 place per hour, give a single entry of 60 minutes with number 5.
    while (e < n && !(entrees.TableDureeCours[e] == minutes && entrees.TablePeriodeCours[e] == periode &&
                      entrees.TableGenreDureeCours[e] == dedouble))
      ++e;
    if (e == n) {
      // Goes on rather than stopping: once the entries are full, a later row can still add to one
      // that exists.
      if (n == NombrePiecesCoursPrevisionnel) continue;
      ++n;
      entrees.TableDureeCours[e] = minutes;
      entrees.TablePeriodeCours[e] = periode;
      entrees.TableGenreDureeCours[e] = dedouble;
    }
    entrees.TableNombreCours[e] += t.Nombre;
  }
  // The services concerned.
  std::vector<std::uint32_t> services{service};
  if (repercuter) {
    std::vector<std::uint32_t> classes;
    WinRelationClasseMEF::ParcourirMEFDeLaClasse(s.Classe, [&] {
      WinRelationClasseMEF::ParcourirClassesDuMEFCourant([&] {
        classes.push_back(WinClasse::Unite().NumeroCourant());
        return false;
      });
      return false;
    });
    std::sort(classes.begin(), classes.end());
    // A class reached through several MEF would otherwise have its services listed, and written,
    // more than once.
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    for (const std::uint32_t c : classes)
      SP::ParcourirServicesPrevisionnelsDeLaClasse(c, [&] {
        const TServicePrevisionnel& x = *SP::Unite().Tampon();
        const std::uint32_t n2 = SP::Unite().NumeroCourant();
        // Another service follows only if it has the same subject and the same three durations,
        // and no child services. The chosen service is written without this test.
        if (n2 != service && x.Matiere == s.Matiere && x.DureeClasse == s.DureeClasse &&
            x.DureeDedoublee == s.DureeDedoublee && x.DureeReduite == s.DureeReduite &&
            WinRelationServicesPrevisionnels::NombreDeServicesFils(n2) == 0)
          services.push_back(n2);
        return false;
      }, true);
  }
  for (const std::uint32_t x : services) {
    if (!SP::AllerAuServicePrevisionnel(x)) continue;
    // A service without a forecast course gets one here; if that fails it is skipped and missing
    // from the answer.
    if (!CP::AllerAuCoursPrevisionnelDuServiceCourant() &&
        !(CP::CreerCoursPrevisionnelDuService(x, 0) && CP::AllerAuCoursPrevisionnelDuService(x)))
      continue;
    CP::ModifierTablesCoursPrevisionnelCourant(entrees);
    faits.push_back(x);
  }
  if (!faits.empty()) UniteTable::SignalerBaseModifiee();
  return faits;
}

// Silent when nothing was left out. With 10 courses selected and 7 kept the text ends in (3/10),
// the number left out over the number selected.
void SignalerResultat(std::int32_t avant, std::int32_t apres) {
  const bool confirmer = WinParametreUtilisateur::Parametres().Confirmer;
  if (apres == 0) {
    VclDialogue::AfficherMessage(confirmer, Traduire("WinAffCoursAucunCoursModifie"), " ",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
  } else if (apres != avant) {
    std::string texte = Traduire("WinAffCoursDesCoursPasModifies");
    texte += " (";
    texte += std::to_string(avant - apres);
    texte += "/";
    texte += std::to_string(avant);
    texte += ")";
    VclDialogue::AfficherMessage(confirmer, texte, " ", gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
}

void Initialiser() { Traduction::AjouterTextes(TextesWinTrans); }

// Releases the tables and saved copies of all bases, whereas DetruireTableTypes drops only the
// current base's table.
void Finaliser() {
  for (auto& t : tables_) t.reset();
  for (auto& t : copies_) t.reset();
}

}  // namespace zem::WinTrans
