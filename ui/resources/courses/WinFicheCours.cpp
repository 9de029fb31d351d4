/*
 * Computes what the course sheet displays (texts, flags, colours, widths and positions) and hands
 * it back as plain values, leaving the drawing to the caller. A selection and a display context go
 * in; the heading, the row labels and marks, and the columns and title of the resource choice list
 * come out. Many of the model calls used here read the current record of the shared course unit,
 * so the functions that move it hold a position guard and go back to the course before such calls.
 * Sizes build on one another: the label widths give the name column, which then enters the list
 * and window widths.
 */
#include "ui/resources/courses/WinFicheCours.h"

#include <algorithm>
#include <array>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinSalle.h"
#include "model/repartition/WinRepar.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinLegendeDiagnostic.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::WinFicheCours {
namespace {

using Traduction::Traduire;

// Some keys are never written out in full where they are used: CleIndiceOccupation assembles the
// "Occupe" ones from pieces. Renaming a key here therefore means checking those pieces as well as
// the literal uses.
const Traduction::TTexte Textes[] = {
    {"FicRubriSeanceMinuscule", "séance"},
    {"WinLibreGroupesTrimestriels", "Groupes trimestriels"},
    {"WinLibreClassesTrimestrielles", "Classes trimestrielles"},
    {"WinLibrePartiesTrimestrielles", "Parties trimestrielles"},
    {"WinLibreGroupesSemestriels", "Groupes semestriels"},
    {"WinLibreClassesSemestrielles", "Classes semestrielles"},
    {"WinLibrePartiesSemestrielles", "Parties semestrielles"},
    {"WinConstGroupes", "Groupes"},
    {"WinConstClasses", "Classes"},
    {"WinConstParties", "Parties"},
    {"FicRubriCoursMinuscule", "cours"},
    {"FicRubriCoursMinuscules", "cours"},
    {"FicRubriSeances", "séances"},
    {"FicRubriDureeCumulee", "Durée cumulée :"},
    {"FicRubriEleves", "élèves"},
    {"FicRubriA", "à"},
    {"FicRubriPlaceLibre", "place libre"},
    {"FicRubriPlaceLibres", "places libres"},
    {"FicRubriNonModifiables", "Cours non modifiable sur la période active"},
    {"FicRubriMatieres", "Matière"},
    {"FicRubriProfesseurs", "Professeurs"},
    {"FicRubriGroupes", "Groupes"},
    {"FicRubriClasses", "Classes"},
    {"FicRubriParties", "Parties"},
    {"FicRubriSalles", "Salles"},
    {"FicRubriAucun", "Aucun"},
    {"FicRubriProfOccupeCours", "Professeur occupé par un autre cours"},
    {"FicRubriProfOccupeCoursVerrouVert", "Professeur occupé par un cours verrouillé (souple)"},
    {"FicRubriProfOccupeCoursVerrouRouge", "Professeur occupé par un cours verrouillé"},
    {"FicRubriGroupeOccupeCours", "Groupe occupé par un autre cours"},
    {"FicRubriGroupeOccupeCoursVerrouVert", "Groupe occupé par un cours verrouillé (souple)"},
    {"FicRubriGroupeOccupeCoursVerrouRouge", "Groupe occupé par un cours verrouillé"},
    {"FicRubriClasseOccupeCours", "Classe occupée par un autre cours"},
    {"FicRubriClasseOccupeCoursVerrouVert", "Classe occupée par un cours verrouillé (souple)"},
    {"FicRubriClasseOccupeCoursVerrouRouge", "Classe occupée par un cours verrouillé"},
    {"FicRubriPartieOccupeCours", "Partie de classe occupée par un autre cours"},
    {"FicRubriPartieOccupeCoursVerrouVert", "Partie de classe occupée par un cours verrouillé (souple)"},
    {"FicRubriPartieOccupeCoursVerrouRouge", "Partie de classe occupée par un cours verrouillé"},
    {"FicRubriSalleOccupeCours", "Salle occupée par un autre cours"},
    {"FicRubriSalleOccupeCoursVerrouVert", "Salle occupée par un cours verrouillé (souple)"},
    {"FicRubriSalleOccupeCoursVerrouRouge", "Salle occupée par un cours verrouillé"},
    {"FicRubriModificationImpossible", "Modification impossible"},
    {"FicRubriPasDeModificationEnAffichageMulticalendrierAvecPeriodesDifferentes",
     "Les cours ne peuvent pas être modifiés quand la grille affiche plusieurs calendriers "
     "dont les périodes diffèrent."},
    {"FicRubriPeriodeActiveCloturee", "La période active est clôturée : "},
    {"FicRubriEnsemblePeriodesCloturees", "Toutes les périodes du cours sont clôturées."},
    {"FicRubriUnCoursSansSceanceSurPeriode", "Le cours n'a aucune séance sur la période active."},
    {"FicRubriLesCoursSansSceanceSurPeriode",
     "Les cours n'ont aucune séance sur la période active."},
    {"FicRubriCalendrierDuCours", "Calendrier du cours"},
    {"FicRubriCalendrierPeriodeActive", "Calendrier de la période active"},
    {"FicRubriCalendriersPeriodeActive", "Calendriers de la période active"},
    {"WinLibreProfesseur", "Professeur libre"},
    {"WinLibreGroupe", "Groupe libre"},
    {"WinLibreClasse", "Classe libre"},
    {"WinLibrePartieDivision", "Partie de classe libre"},
    {"WinLibreSalle", "Salle libre"},
    {"WinLibreProfesseurs", "Professeurs libres"},
    {"WinLibreGroupes", "Groupes libres"},
    {"WinLibreClasses", "Classes libres"},
    {"WinLibrePartieDivisions", "Parties de classe libres"},
    {"WinLibreSalles", "Salles libres"},
    {"WinLibreChoisirProfesseurs", "Choisir des professeurs"},
    {"WinLibreChoisirGroupes", "Choisir des groupes"},
    {"WinLibreChoisirClasses", "Choisir des classes"},
    {"WinLibreChoisirPartieDivisions", "Choisir des parties de classe"},
    {"WinLibreChoisirSalles", "Choisir des salles"},
    {"WinLibreNbOccurrence", "Nombre de salles à ajouter"},
    {"WinLibreNbOccurrenceTropGrand", "Nombre trop grand"},
    {"WinLibreSaisirNombreInferieurOuEgal", "Saisissez un nombre inférieur ou égal à"},
    {"WinLibreNbOccurrencePasInferieurA1", "Le nombre de salles à ajouter ne peut pas être inférieur à 1."},
};

// Indexed by category number in TitreCategorie, so the order is part of the meaning: entry 0 is
// the subject, 1 to 5 the resources.
constexpr std::array<const char*, 6> ClesCategories = {"FicRubriMatieres", "FicRubriProfesseurs",
                                                       "FicRubriGroupes",  "FicRubriClasses",
                                                       "FicRubriParties",  "FicRubriSalles"};

// Course number 0 stands for no course and is refused before the unit is touched. When the result
// is false, callers must not rely on what k holds.
bool Lire(std::uint32_t cours, TCours& k) {
  auto& u = WinCours::Unite();
  return cours != 0 && u.Handle() && u.CopierArticle(cours, &k);
}

// A closed unit counts as no period, which makes the "count minus one" used by RemplirInformations
// negative and so turns off its several-periods branches.
std::int32_t NombrePeriodes() {
  auto& u = WinPeriode::Unite();
  return u.Handle() ? static_cast<std::int32_t>(u.Nombre()) : 0;
}

// Rank 0 means that the course has no calendar; the period band is offered for ranks 1 and 2 only.
std::uint32_t RangCalendrierDe(const TCours& k) {
  return k.Calendrier != 0 ? WinCalendrier::RangCalendrier(k.Calendrier) : 0;
}

}  // namespace

// Each of the q parts gets 30 / q pixels but never under 5, plus one closing pixel. For q = 4 that
// is 1 + 4 * 7 = 29; for q = 10 the floor applies and gives 51. The cap of 261 is reached at q =
// 52. The early return also keeps zero out of the division.
int LargeurBandePeriodes(int q) {
  if (q <= 0) return 1;
  return std::min(261, 1 + q * std::max(30 / q, 5));
}

// An empty badge comes back when no block is held or no callback is given. The callback is asked
// for the week itself and then for each half that applies: week A leaves DemiB empty, week B
// leaves DemiA empty, another value fills both.
TBadgeTenu BadgeBlocTenu(bool tenu, std::uint8_t semaine, bool grilleZoom,
                         const std::function<TRaisons(std::uint8_t semaine)>& raisons) {
  TBadgeTenu b;
  if (!tenu || !raisons) return b;
  b.Lettres = raisons(semaine);
  if (semaine != WinFrequence::SemaineB) b.DemiA = raisons(WinFrequence::SemaineA);
  if (semaine != WinFrequence::SemaineA) b.DemiB = raisons(WinFrequence::SemaineB);
  const TRaisons verrous = RaisonSeule(48) | RaisonSeule(49);
  // Reason 47 or either lock reason raises the alert on every grid, but the lock bits are copied
  // to Verrou only on the zoom grid. CleIndiceOccupation depends on that difference.
  b.Alerte = (b.Lettres & (RaisonSeule(47) | verrous)) != 0;
  if (grilleZoom) b.Verrou = b.Lettres & verrous;
  return b;
}

// Counts the periods sharing at least one week with the given weeks; a period that overlaps them
// only partly counts as one.
int NombreSuitesPeriodes(const std::vector<TPeriodeCouleur>& periodes,
                         const TypeDomaineHebdomadaire& semaines) {
  return static_cast<int>(std::count_if(periodes.begin(), periodes.end(), [&](const TPeriodeCouleur& p) {
    return !(p.Semaines * semaines).Vide();
  }));
}

// An empty result means that there is nothing special to show: the summary covers the whole year,
// the link meets no period in view, or it meets as many as the course could have.
std::vector<std::uint32_t> CouleursPeriodesLien(const std::vector<TPeriodeCouleur>& periodes,
                                                const TypeDomaineHebdomadaire& lien,
                                                const TypeDomaineHebdomadaire& resume,
                                                const TypeDomaineHebdomadaire& potentiel) {
  std::vector<std::uint32_t> couleurs;
  if (resume == WinPeriode::AnneeComplete) return couleurs;
  const TypeDomaineHebdomadaire vues = lien * resume;
  for (const TPeriodeCouleur& p : periodes)
    if (!(p.Semaines * vues).Vide()) couleurs.push_back(p.Couleur);
  // With three periods in the course's potential weeks, a link meeting two of them gives two
  // colours; one meeting all three gives none, since the colours would distinguish nothing.
  if (static_cast<int>(couleurs.size()) >= NombreSuitesPeriodes(periodes, potentiel)) couleurs.clear();
  return couleurs;
}

// Builds the text key of the occupation hint, or an empty string when there is none. Category 1
// with bit 48 in Verrou gives "FicRubriProfOccupeCoursVerrouVert".
std::string CleIndiceOccupation(std::uint8_t categorie, const TBadgeTenu& badge) {
  static constexpr std::array<const char*, 5> Ressources = {"Prof", "Groupe", "Classe", "Partie",
                                                           "Salle"};
  // Ressources has no entry for the subject, hence the shift by one below; this test keeps the
  // index between 0 and 4.
  if (categorie == WinRubri::CategorieMatiere || categorie > Ressources.size()) return {};
  // The strongest reason wins: 49, then 48, then 47. The first two are read from Verrou, so
  // outside the zoom grid a lock reason without reason 47 yields no hint.
  const char* suffixe = (badge.Verrou & RaisonSeule(49)) != 0   ? "OccupeCoursVerrouRouge"
                        : (badge.Verrou & RaisonSeule(48)) != 0 ? "OccupeCoursVerrouVert"
                        : (badge.Lettres & RaisonSeule(47)) != 0 ? "OccupeCours"
                                                                 : nullptr;
  if (!suffixe) return {};
  return std::string("FicRubri") + Ressources[categorie - 1u] + suffixe;
}

// Reason 20 lies inside the range but does not count, exactly as in the incompatibility letter of
// LettresDiagnostic; the two must stay in step.
bool MatiereEnAlerte(TRaisons raisons) {
  for (int r = 14; r <= 28; ++r)
    if (r != 20 && (raisons & RaisonSeule(r)) != 0) return true;
  return false;
}

// The tests run from the largest count to the smallest and the first that holds decides. A site
// change mode gives 8 even when the limits and the half-board setting are also set.
int NombreGenresDiagnostic() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  if (p.ParametresSites.ModeChangementSite != 0) return 8;
  if (p.ParametresSites.MaxChangementsProfesseurs != 0 || p.ParametresSites.MaxChangementsClasses != 0 ||
      p.ParametresSites.Reserve2 != 0)
    return 7;
  if (p.DemiPension.DemiPension != 0) return 6;
  return 5;
}

// Fills the heading in numbered steps, later ones reading the results of earlier ones. Details
// come from the first selected course; if it cannot be read, r.Cours is 0 and the single-course
// parts stay at their defaults, while the title still gives the number selected.
TInformations RemplirInformations(const TSelectionCours& s, const TContexteFiche& x) {
  TInformations r;
  const std::uint32_t n = s.Cours.Nombre;
  TCours k{};
  const bool avecCours = n >= 1 && Lire(s.Cours.Valeur(1), k);
  r.Cours = avecCours ? s.Cours.Valeur(1) : 0;
  r.SeancesSeules = s.TousCoursFils;
  auto& u = WinCours::Unite();
  // The guard is made only when the unit is open, and the pointer lets it live until the function
  // returns, across all the moves made in step 5.
  std::unique_ptr<TGardePosition> garde;
  if (u.Handle()) garde = std::make_unique<TGardePosition>(u);
  const bool seance = avecCours && k.Parente == WinCours::CoursFils;
  // 1. Title.
  r.Titre = n != 0 ? std::to_string(n) + " " : std::string();
  r.Titre += Traduire(n == 1 ? (seance ? "FicRubriSeanceMinuscule" : "FicRubriCoursMinuscule")
                             : "FicRubriCoursMinuscules");
  // 2. The periods.
  std::int32_t p = NombrePeriodes() - 1;
  if (n == 1 && avecCours && k.Calendrier != 0)
    p = static_cast<std::int32_t>(
            WinRelationAlternancePeriodeCalendrier::NombreDePeriodesDuCalendrier(k.Calendrier)) -
        1;
  // 3. Duration.
  r.DureeVisible = n >= 1;
  // A parent course shows how many child courses it has instead of a duration.
  if (n == 1 && avecCours && k.Parente == WinCours::CoursPereDeFils) {
    r.Duree = std::to_string(WinRelationCours::NombreDeCoursFils(r.Cours)) + " " +
              Traduire("FicRubriSeances");
  } else if (n >= 1) {
    // The duration is brought up to zero before the cast, because a negative value would turn into
    // a huge unsigned one.
    const std::string d = WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(s.Duree, 0)) * 2u, false);
    r.Duree = n == 1 ? d : Traduire("FicRubriDureeCumulee") + " " + d;
  }
  // 4. Whether the sheet may change the courses.
  r.Modifiable = true;
  if (x.GroupeDeTravail == GroupeEmploiDuTemps)
    r.Modifiable = !(x.SemainesCommunes - WinPreference::InfosBaseCourante().SemainesFeriees).Vide();
  else if (x.GroupeDeTravail == GroupeConseils)
    r.Modifiable = false;
  // With several periods the multi-calendar display decides instead, whatever
  // the number of courses, so that the notice always tells the state of this
  // fill.
  if (p > 0 && x.GroupeDeTravail == GroupeEmploiDuTemps) r.Modifiable = !x.ZoomMultiCalendrier;
  r.NonModifiableVisible = !r.Modifiable && x.GroupeDeTravail == GroupeEmploiDuTemps;
  if (r.NonModifiableVisible) r.NonModifiable = Traduire("FicRubriNonModifiables");
  // 5. One course.
  if (n == 1 && avecCours && u.AllerA(r.Cours)) {
    r.CoEnseignement = WinCours::EstCoEnseignementCoursCourant();
    const std::int32_t e = WinAffMatiere::EffectifCours(x.SemainesAffichees);
    r.EffectifVisible = e != 0;
    if (r.EffectifVisible) r.Effectif = Format("%d %s", e, Traduire("FicRubriEleves"));
    TCours pere{};
    r.Etat = k.Etat;
    // A child course shows its parent's state, and its own if the parent cannot be read. Whether
    // it is placed is still judged below on its own state.
    if (seance && Lire(k.CoursPere, pere)) r.Etat = pere.Etat;
    u.AllerA(r.Cours);
    const std::uint32_t site =
        WinSite::SiteDuCoursCourant(x.ZoomMultiCalendrier ? s.Semaines : x.SemainesAffichees);
    // A site found for the course is still hidden when the base has no site change mode.
    r.SiteVisible = site != 0 && WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
    if (r.SiteVisible) r.Site = WinSite::NomSite(site);
    u.AllerA(r.Cours);
    r.PlaceVisible = WinCours::EstPlace(k.Etat);
    if (r.PlaceVisible) {
      r.Place = WinAffMatiere::TexteJourCours();
      const std::string heure = WinAffMatiere::TexteHeureCours();
      // Without a time the day stands alone, with no dangling "à" after it.
      if (!heure.empty()) {
        // Piece by piece: GCC 12's optimiser takes "x" + a temporary for an
        // overlapping copy.
        r.Place += ' ';
        r.Place += Traduire("FicRubriA");
        r.Place += ' ';
        r.Place += heure;
      }
    }
    u.AllerA(r.Cours);
    bool accord = true;
    r.Frequence = WinCours::TexteSemaineCoursCourant(accord);
    r.FrequenceVisible = true;
    // The underline marks the case where TexteSemaineCoursCourant has set accord to false.
    r.FrequenceSoulignee = !accord;
    u.AllerA(r.Cours);
    r.PlacesLibresVisible = !seance;
    if (r.PlacesLibresVisible) {
      // While the grids show the course's possible places, the sheet counts
      // those same places; otherwise the count of the last evaluation kept
      // with the course.
      const std::int32_t offertes = WinGrill::NombrePlacesOffertes(r.Cours, k.Periode);
      const std::string t =
          offertes >= 0 ? std::to_string(offertes) : WinAffMatiere::TexteNbPlacesPossiblesCours();
      // The test is made on the text, so that it serves both sources of the count. Red needs a
      // held block as well as "0". Both "0" and "1" take the singular: "0 place libre", "2 places
      // libres".
      r.PlacesLibresRouges = x.BlocTenu && t == "0";
      r.PlacesLibres = t + " " + Traduire(t == "0" || t == "1" ? "FicRubriPlaceLibre" : "FicRubriPlaceLibres");
    }
    const std::uint32_t rang = RangCalendrierDe(k);
    // The band is left out when the course's potential weeks are the whole year.
    if (p > 0 && (rang == 1 || rang == 2) && !(k.DomainePotentiel == WinPeriode::AnneeComplete)) {
      r.BandeVisible = true;
      r.CoursBande = r.Cours;
      // The width is taken from the overall number of periods, not from p, which may count only
      // those of the course's calendar.
      r.LargeurBande = LargeurBandePeriodes(NombrePeriodes() - 1);
    }
  }
  // 7. The state picture.
  r.EtatVisible = n == 1 && avecCours;
  // 8. The rows: a third one above for the notice.
  r.Rangees = r.NonModifiableVisible ? 3 : 2;
  return r;
}

// Goes through the possible causes from the general to the particular and returns the first that
// applies. An empty string means no explanation: another work group, at most one calendar, or no
// readable course.
std::string RaisonNonModifiable(const TSelectionCours& s, const TContexteFiche& x) {
  if (x.GroupeDeTravail != GroupeEmploiDuTemps) return {};
  auto& cal = WinCalendrier::Unite();
  if (!cal.Handle() || cal.Nombre() <= 1) return {};
  if (x.ZoomMultiCalendrier)
    return Traduire("FicRubriPasDeModificationEnAffichageMulticalendrierAvecPeriodesDifferentes");
  // Zero means that no period is selected; the closed-period test is then skipped, and the final
  // text leaves its period part blank.
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  if (periode != 0 && WinPeriode::EstPeriodeCloturee(periode))
    return Traduire("FicRubriPeriodeActiveCloturee") + WinPeriode::LibellePeriode(periode);
  TCours k{};
  if (s.Cours.Nombre == 0 || !Lire(s.Cours.Valeur(1), k)) return {};
  auto& u = WinCours::Unite();
  TGardePosition garde(u);
  u.AllerA(s.Cours.Valeur(1));
  const TypeDomaineHebdomadaire o = WinCours::SemainesOuvertesCoursCourant();
  if (o.Vide()) return Traduire("FicRubriEnsemblePeriodesCloturees");
  // Open weeks exist here, but all of them are holidays. The earlier test on o must come first,
  // since an empty set would also pass this one and give the wrong reason.
  if ((o - WinPreference::InfosBaseCourante().SemainesFeriees).Vide())
    return Traduire(s.Cours.Nombre == 1 ? "FicRubriUnCoursSansSceanceSurPeriode"
                                        : "FicRubriLesCoursSansSceanceSurPeriode");
  // For a placed course the weeks it really occupies count too: they may all lie outside the open
  // ones.
  if (WinCours::EstPlace(k.Etat) && (k.DomaineCours * o).Vide())
    return Traduire("FicRubriUnCoursSansSceanceSurPeriode");
  const std::uint32_t nc =
      periode != 0 ? WinRelationAlternancePeriodeCalendrier::NombreDeCalendriersDeLaPeriode(periode) : 0;
  // Nothing above explains the refusal, so the two calendars are set side by side on two lines for
  // the user to compare.
  return Traduire("FicRubriCalendrierDuCours") + " : " +
         (k.Calendrier != 0 ? WinCalendrier::LibelleCalendrier(k.Calendrier) : std::string()) + "\r\n" +
         Traduire(nc > 1 ? "FicRubriCalendriersPeriodeActive" : "FicRubriCalendrierPeriodeActive") +
         " : " + (periode != 0 ? WinPeriode::LibellesCalendriersDeLaPeriode(periode) : std::string());
}

// A value outside 1 to 5 adds nothing to the label.
std::string SuffixeModalite(std::int32_t modalite) {
  switch (modalite) {
    case 1: return " (S)";
    case 2: return " (O)";
    case 3: return " (F)";
    case 4: return " (N)";
    case 5: return " (X)";
    default: return {};
  }
}

// Text of one row of the sheet. A subject gives its code, its label and the modality suffix; a
// resource gives its name, with the room group added for a room.
std::string LibelleNoeud(const TNoeudSelection& noeud) {
  if (noeud.Categorie == WinRubri::CategorieMatiere) {
    // Numbers 0 and 1 both read as a subject not yet chosen, without looking in the subject unit.
    if (noeud.Numero <= 1) return Traduire("WinConstMatiereNonEncoreDesignee");
    TMatiere m{};
    auto& u = WinMatiere::Unite();
    if (!u.Handle() || !u.CopierArticle(static_cast<std::uint32_t>(noeud.Numero), &m)) return {};
    std::string libelle = m.Libelle.str();
    // Only the label is cut; the code before it and the suffix after it are added whole, so a long
    // label cannot push the modality out.
    if (libelle.size() > 39) libelle.resize(39);
    return m.Code.str() + " - " + libelle + SuffixeModalite(noeud.SousCle);
  }
  const std::uint8_t genre = WinRubri::GenreDeCategorie(noeud.Categorie);
  std::string texte =
      WinAffRessource::NomRessource(genre, static_cast<std::uint32_t>(noeud.Numero), 2, 2);
  // Leading spaces are removed, and a name made only of spaces becomes empty. That lets the next
  // test replace it with "Aucun" before any room group is appended.
  texte.erase(0, texte.find_first_not_of(' ') == std::string::npos ? texte.size()
                                                                    : texte.find_first_not_of(' '));
  if (texte.empty()) return Traduire("FicRubriAucun");
  if (noeud.Categorie == WinRubri::CategorieSalle)
    texte += WinSalle::LibelleGroupeDeSallesSalle(static_cast<std::uint32_t>(noeud.Numero), true, true);
  return texte;
}

// A category beyond the table gives an empty title instead of reading past its end.
std::string TitreCategorie(std::uint8_t categorie) {
  return categorie < ClesCategories.size() ? Traduire(ClesCategories[categorie]) : std::string();
}

// Turns a place number into a day column and a row. With 10 places a day, place 23 and duration 2
// give day 2 and row 3: the top lies 3 rows down and the bottom 5.
TRect RectangleBloc(std::int32_t place, std::int32_t duree, const TGeometrieGrille& g) {
  // At least 1, because the value divides on the next line.
  const std::int32_t ppj = std::max(g.PlacesParJour, 1);
  const std::int32_t jour = place / ppj, dansJour = place % ppj;
  TRect r;
  r.Gauche = g.LargeurTitresLignes + jour * g.LargeurColonne;
  r.Droite = g.LargeurTitresLignes + (jour + 1) * g.LargeurColonne;
  r.Haut = g.HauteurTitresColonnes + g.HautGrille + dansJour * g.HauteurLigne;
  // The block ends at its place in the day plus its duration: a course
  // ending at the day's last place ends at the grid's bottom, not its top.
  r.Bas = g.HauteurTitresColonnes + g.HautGrille + (dansJour + duree) * g.HauteurLigne;
  return r;
}

// Keeps the sheet where it is when it hides nothing, otherwise tries to put it just left of the
// block, and last falls back to the desktop's left edge plus 15. With the desktop at 0, a sheet
// from 300 to 700 over a block starting at 600 moves to 200; for a block starting at 350 it would
// need -50, so it goes to 15.
int GaucheFichePresDuBloc(const TRect& f, const TRect& b, int gaucheBureau) {
  // Strict comparisons: a sheet that only touches the block's edge does not overlap it.
  const bool chevauche = f.Gauche < b.Droite && b.Gauche < f.Droite && f.Haut < b.Bas && b.Haut < f.Bas;
  if (f.Gauche > gaucheBureau + 10 && !chevauche) return f.Gauche;
  if (f.Gauche >= gaucheBureau + 10) {
    const int gauche = b.Gauche - (f.Droite - f.Gauche);
    if (gauche >= gaucheBureau + 10) return gauche;
  }
  return gaucheBureau + 15;
}

// The marks are worked out for a single selected course and a real resource; a larger selection, a
// subject, number 0 or an unreadable course gives the default marks.
TMarquesRessource MarquesRessource(const TSelectionCours& s, std::uint8_t categorie, std::uint32_t numero) {
  TMarquesRessource m;
  TCours k{};
  if (s.Cours.Nombre != 1 || categorie == WinRubri::CategorieMatiere || numero == 0 ||
      !Lire(s.Cours.Valeur(1), k))
    return m;
  auto& u = WinCours::Unite();
  TGardePosition garde(u);
  if (!u.AllerA(s.Cours.Valeur(1))) return m;
  const std::uint8_t genre = WinRubri::GenreDeCategorie(categorie);
  constexpr std::uint8_t Professeur = 0, Salle = 4;
  // Child courses, teachers and courses without a distribution mode are left out. The mark is 2
  // for a parent course and 1 for the others.
  if (k.Parente != WinCours::CoursFils && k.ModeRepartition != 0 && genre != Professeur &&
      WinRepar::RessourceIncompletementRepartie(genre, numero))
    m.NonReparti = k.Parente == WinCours::CoursPereDeFils ? 2 : 1;
  if (genre == Salle) {
    u.AllerA(s.Cours.Valeur(1));
    const std::int32_t capacite = WinSalle::Unite().Valeur(numero, &TSalle::Capacite);
    // A capacity of zero or less means no limit to compare with. A room for 24 is marked for 28
    // students, a room with 0 is not. An empty week selection is taken as the whole year.
    m.Capacite = capacite > 0 && capacite < WinAffMatiere::EffectifCours(s.Semaines.Vide() ? WinPeriode::AnneeComplete
                                                                                               : s.Semaines);
  }
  // The periods its link meets, when the summary shows part of the year.
  std::vector<WinAffCoursCellules::TSuitePeriode> suites;
  if (!s.Semaines.Vide() && !(s.Semaines == WinPeriode::AnneeComplete) &&
      WinAffCoursCellules::SuitesPeriodesDuCours(s.Cours.Valeur(1), suites)) {
    std::vector<TPeriodeCouleur> periodes;
    for (const auto& p : suites) periodes.push_back({p.Semaines, p.Couleur});
    TypeDomaineHebdomadaire lien;
    // One resource may have several links to the course, so their weeks are merged before being
    // matched with the periods.
    for (std::uint32_t r : WinRelationCoursRessource::RelationsDuCours(s.Cours.Valeur(1), genre)) {
      TRelationCoursRessource l{};
      if (WinRelationCoursRessource::Unite().CopierArticle(r, &l) && l.Ressource == numero)
        lien = lien + l.DomaineRelation;
    }
    m.CouleursLien = CouleursPeriodesLien(periodes, lien, s.Semaines, k.DomainePotentiel);
  }
  return m;
}

// Widest row of the name column, never under 106. A resource label 90 wide, with a block image of
// 16 and a band of 29, needs 90 + 18 + 29 = 137. A negative image width means no image and
// reserves 12 instead; a subject reserves 15 for its square in place of the band.
int LargeurNoms(const std::vector<TLibelleLargeur>& libelles, int largeurBande, int largeurImageBloc) {
  int nom = 106;
  for (const TLibelleLargeur& l : libelles)
    nom = std::max(nom, l.Largeur + (largeurImageBloc >= 0 ? largeurImageBloc + 2 : 12) +
                            (l.Matiere ? 15 : largeurBande));
  return nom;
}

// A subject's text starts 20 pixels in, after the margin and the coloured square, other texts 5;
// the right margin is 5 for both. The square's 15 is the same one that LargeurNoms reserves.
QRect ZoneLibelle(const QRect& cellule, bool matiere) {
  constexpr int Marge = 5, CarreMatiere = 15;
  return cellule.adjusted(Marge + (matiere ? CarreMatiere : 0), 0, -Marge, 0);
}

// The list is sized from its columns, the window from the wider of the list and the information
// area, and the first column then takes back whatever is left.
TLargeurs Largeurs(const TEntreeLargeurs& e) {
  constexpr int Cadre = 1, Bords = 2 * (14 + 3), Marge = 10;
  TLargeurs r;
  r.Colonne2 = e.LargeurBadge > 0 ? e.LargeurBadge + 2 : 30;
  r.Liste = r.Colonne2 + e.LargeurNoms + e.Colonne3 + 2 * e.EpaisseurLigne + 2 * Cadre;
  // A visible legend widens the list to at least 282, even when its own width is smaller.
  if (e.LegendeVisible) r.Liste = std::max({r.Liste, 282, e.LargeurLegende});
  r.Client = Bords + std::max(e.LargeurInformations + 21, r.Liste) + Marge;
  // This undoes the sums above. With no badge, names 106, a third column of 40, lines of 1, no
  // legend and information 100, the list is 180, the window 224 and this column 106 again. With
  // information 200 the window is 265 and the extra 41 pixels all go here, giving 147.
  r.Colonne1 = r.Client - Bords - r.Colonne2 - e.Colonne3 - 2 * e.EpaisseurLigne - 2 * Cadre - Marge;
  return r;
}

int HauteurMinimale(const std::vector<int>& hauteursListes, int hauteurLegende, int hauteurEntete,
                    int hauteurPoignee) {
  int h = 0;
  // Neighbouring lists share a one-pixel border, so each after the first counts one pixel less:
  // 50, 40 and 30 make 118.
  for (std::size_t i = 0; i < hauteursListes.size(); ++i) h += hauteursListes[i] - (i > 0 ? 1 : 0);
  // A negative legend height counts as no legend. With the 118 above, a header of 60 and a handle
  // of 8, the result is 118 + 1 + 0 + 60 + 8 + 4 = 191.
  return h + 1 + std::max(hauteurLegende, 0) + hauteurEntete + hauteurPoignee + 4;
}

// The order of the additions is the order of the columns. A planning choice has its own short set
// and returns before the compatibility and diagnostic columns are considered.
std::vector<TColonneChoix> ColonnesChoix(const TUsageChoix& u) {
  constexpr std::uint8_t Professeur = 0, Partie = 3, Salle = 4;
  std::vector<TColonneChoix> c;
  if (u.Planning) {
    if (u.Genre == Professeur || u.Genre == Salle) {
      c.push_back({"1", 175});
      c.push_back({"2", 35});
    } else {
      c.push_back({"1", 170});
    }
    return c;
  }
  if (u.Genre == Salle) {
    c.push_back({"Nom", 165});
    c.push_back({"GroupeOuEffectif", 40});
    // The count column is in the list for every room choice; the condition travels with it as its
    // last value. Contexts 1 and 4 set it outright, context 0 only while the courses are not
    // placed and nothing is being replaced.
    const bool creation = u.Contexte == 1 || u.Contexte == 4;
    c.push_back({"NbOccurenceAjoutees", 40, false,
                 creation || (u.Contexte == 0 && !u.CoursPlaces && !u.Remplacement)});
  } else {
    if (u.Compatibilite) c.push_back({"Compatibilite", 30});
    // Sections apply to groups, classes and parts, not to teachers. Without sections a part gets
    // 250 instead of 200.
    if (u.Sections && u.Genre != Professeur)
      c.push_back({"Nom", 200, true});
    else
      c.push_back({"Nom", u.Genre == Partie && !u.Sections ? 250 : 200});
  }
  if (u.Diagnostic) c.push_back({"Diagnostic", 60});
  return c;
}

// The three tables are indexed by genre, 0 to 4, and a higher genre gives an empty title. Planning
// is tested first, so the context plays no role there.
std::string TitreChoix(const TUsageChoix& u) {
  static constexpr std::array<const char*, 5> Singulier = {
      "WinLibreProfesseur", "WinLibreGroupe", "WinLibreClasse", "WinLibrePartieDivision", "WinLibreSalle"};
  static constexpr std::array<const char*, 5> Pluriel = {"WinLibreProfesseurs", "WinLibreGroupes",
                                                         "WinLibreClasses", "WinLibrePartieDivisions",
                                                         "WinLibreSalles"};
  static constexpr std::array<const char*, 5> Planning = {
      "WinLibreChoisirProfesseurs", "WinLibreChoisirGroupes", "WinLibreChoisirClasses",
      "WinLibreChoisirPartieDivisions", "WinLibreChoisirSalles"};
  if (u.Genre >= Singulier.size()) return {};
  if (u.Planning) return Traduire(Planning[u.Genre]);
  return Traduire(u.Contexte == 0 && u.CoursPlaces ? Pluriel[u.Genre] : Singulier[u.Genre]);
}

// Contexts 1, 3 and 4 allow several choices whatever the other arguments. Elsewhere it takes
// exactly one course, no resource selected in the sheet, and a genre other than groups.
bool ChoixMultiple(const TUsageChoix& u, std::uint32_t nombreCours, bool ressourceSelectionneeDansFiche) {
  constexpr std::uint8_t Groupe = 1;
  if (u.Contexte == 1 || u.Contexte == 3 || u.Contexte == 4) return true;
  return !ressourceSelectionneeDansFiche && nombreCours == 1 && u.Genre != Groupe;
}

// Brings the typed number back into range and says why. With a maximum of 8, typing 12 gives 8 and
// a message ending in 8, typing 0 gives 1 and its own message, and typing 5 gives 5 with title and
// text left empty, which tells the caller that nothing was corrected.
TNombreAAjouter NombreAAjouter(std::uint32_t saisi, std::uint32_t maximum) {
  TNombreAAjouter r;
  if (saisi > maximum) {
    r.Nombre = maximum;
    r.Titre = Traduire("WinLibreNbOccurrenceTropGrand");
    r.Texte = Traduire("WinLibreSaisirNombreInferieurOuEgal") + " " + std::to_string(maximum);
  } else if (saisi == 0) {
    r.Nombre = 1;
    r.Titre = Traduire("WinLibreNbOccurrence");
    r.Texte = Traduire("WinLibreNbOccurrencePasInferieurA1");
  } else {
    r.Nombre = saisi;
  }
  return r;
}

// Each family of reasons gives at most one letter, however many of its reasons hold, and the order
// of the tests is the order in which the letters appear. The colours keep red in the lowest byte:
// 0x0080FF is red FF, green 80, blue 00.
std::vector<TLettre> LettresDiagnostic(const std::function<bool(int raison)>& raison) {
  // Both bounds are included, and the search stops at the first reason that holds.
  const auto une = [&](int de, int a) {
    for (int r = de; r <= a; ++r)
      if (raison(r)) return true;
    return false;
  };
  // The colours of the sheet's diagnostic pictures.
  constexpr std::uint32_t Orange = 0x0080FF, Violet = 0x800080, Jaune = 0x00FFFF,
                          BleuClair = 0xF0CAA6, Marron = 0x004080, Vert = 0x008000, Rose = 0xC0A0FF;
  std::vector<TLettre> lettres;
  if (raison(12)) lettres.push_back({"LettreBitmapGarantie", Orange});
  if (raison(13)) lettres.push_back({"LettreBitmapJournee", Violet});
  if (une(4, 11)) lettres.push_back({"LettreBitmapMHRessource", Jaune});
  // Two ranges are used so that reason 20 is left out, as in MatiereEnAlerte.
  if (une(14, 19) || une(21, 28)) lettres.push_back({"LettreBitmapIncompatibilite", BleuClair});
  if (une(40, 41)) lettres.push_back({"LettreBitmapDemiPension", Marron});
  if (une(33, 36)) lettres.push_back({"LettreBitmapPoids", Vert});
  if (une(37, 39)) lettres.push_back({"LettreBitmapSite", Rose});
  return lettres;
}

std::string TitreSectionCalendrier(std::uint32_t rang, std::uint8_t genre) {
  const std::string libelle = WinCalendrier::LibelleCalendrier(WinCalendrier::NumeroCalendrierDeRang(rang));
  // Groups and classes have their own entry; any other genre falls on the one for parts.
  const int k = genre == 1 ? 0 : genre == 2 ? 1 : 2;
  static constexpr const char* Trimestriels[] = {"WinLibreGroupesTrimestriels", "WinLibreClassesTrimestrielles",
                                                 "WinLibrePartiesTrimestrielles"};
  static constexpr const char* Semestriels[] = {"WinLibreGroupesSemestriels", "WinLibreClassesSemestrielles",
                                                "WinLibrePartiesSemestrielles"};
  static constexpr const char* Genres[] = {"WinConstGroupes", "WinConstClasses", "WinConstParties"};
  // The calendar is recognised by comparing its label with the translated name, not by its rank.
  // One with another label gets the general form, the genre followed by that label.
  if (libelle == Traduire("WinCalendrierTrimestriel")) return Traduire(Trimestriels[k]);
  if (libelle == Traduire("WinCalendrierSemestriel")) return Traduire(Semestriels[k]);
  return Traduire(Genres[k]) + " " + libelle;
}

// The callback is asked twice over, here for the bar and again in LettresDiagnostic, so it must
// give the same answers during the call.
TCelluleDiagnostic CelluleDiagnostic(int gauche, const std::function<bool(int raison)>& raison) {
  TCelluleDiagnostic c;
  TRaisons raisons = 0;
  // Gathers reasons 0 to 55 into one mask, since the bar's colour depends on all of them together.
  for (int r = 0; r < 56; ++r)
    if (raison(r)) raisons |= RaisonSeule(r);
  c.Barre = WinLegendeDiagnostic::CouleurRaisonsRessource(raisons);
  c.XBarre = gauche + 2;
  // The pictures follow the bar, 8 pixels apart, whether it is drawn or not.
  int x = c.XBarre + c.LargeurBarre + 1;
  for (const TLettre& l : LettresDiagnostic(raison)) {
    c.Lettres.push_back({l, x});
    x += 8;
  }
  return c;
}

// Registers the texts that the functions above ask for by key, so it belongs before their first
// use.
void Initialiser() { Traduction::AjouterTextes(Textes); }
void Finaliser() {}

}  // namespace zem::WinFicheCours
