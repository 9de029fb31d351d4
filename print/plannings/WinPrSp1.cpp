/*
 * Prints one day's cancelled courses, with a band for each class or part, on the plannings'
 * drawing engine. ImprimerPlanningAbsences collects the day's entries once and, when there are
 * some, runs Imprimer under the wait window. Imprimer puts its own settings and kind in the
 * engine's globals, then describes the bands, title and courses in a TVariante that
 * ExecuterVariante draws. The callbacks of that variant hold the entries by reference, so the list
 * must outlive the whole run.
 */
#include "print/plannings/WinPrSp1.h"

#include <set>

#include "features/absences/WinAbsen.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/WinPrZem.h"
#include "print/plannings/WinPrPla.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::WinPrSp1 {
namespace {

namespace U = WinPrUtl;
namespace PP = ParametresPlannings;

const Traduction::TTexte Textes[] = {
    {"WinPrPlnAucuneDonnee", "Aucun cours n'est supprimé ce jour : il n'y a rien à imprimer."},
    {"WinPrPlnCoursNAyantPasLieu", "Cours n'ayant pas lieu"},
    {"WinPrPlnLe", "le"},
};

// Serves both as the slot filled in the settings' arrays and as the GenrePlanning set for the run;
// the two must agree for the engine to read the slot prepared here.
constexpr std::size_t Classes = 1;

// Whether an entry is a course the band loses: the band's own, or, while
// the class lists hide the parts, one of its parts'.
bool DeLaBande(const TEntreePlanningAbsences& e, const WinPrPla::TRessourceImprimee& r,
               bool deployees) {
  if (r.Genre == U::GenrePartie) return e.Genre == 3 && e.Ressource == r.Ressource;
  if (e.Genre == 2) return e.Ressource == r.Ressource;
  // With the lists folded, an entry of Genre 3, Ressource 12, Classe 5 falls in class 5's band;
  // unfolded, that band refuses it and only part 12's accepts it.
  return !deployees && e.Genre == 3 && e.Classe == r.Ressource;
}

}  // namespace

TypeParametresPlannings ParametresMoteur(const TypeParametresPlanningAbsences& a) {
  TypeParametresPlannings p{};
  const std::size_t k = Classes;
  // Comes before the assignments below, so that these have the last word on slot k.
  ParametresPlanningAbsences::VersPlanning(a, p, k);
  // The drawing writes four contents of a class's course and no marks of
  // unavailability; the days on one page only lay the day out (one grid).
  p.SansPonderationsClasse[k] = p.SansAlternancesClasse[k] = p.SansSitesClasse[k] =
      p.SansLibelleCoursClasse[k] = 1;
  p.AbreviationProfsClasse[k] = p.Indisponibilites[k] = 0;
  return p;
}

double DateDuJour(std::int32_t indiceJour) {
  // The domain's first week gives the date, held at 1 or more so that it can't fall before the
  // year's start. Week 3 with day index 2 gives the start date plus 14 + 2 days.
  const int semaine = std::max(TMethodesDomaine::PremiereSemaine(WinAbsen::SemainesPlanningAbsences), 1);
  return WinPreference::InfosBaseCourante().DateDebutAnnee + 7.0 * (semaine - 1) + indiceJour;
}

std::string TitreBloc(std::int32_t indiceJour) {
  std::string jour;
  U::NomJourDIndice(indiceJour, jour);
  std::string t = Traduction::Traduire("WinPrPlnCoursNAyantPasLieu") + " " +
                  Traduction::Traduire("WinPrPlnLe") + " " + jour + " " +
                  FormatDateTime(Regional().FormatDateCourt, DateDuJour(indiceJour));
  const std::string commentaire = ParametresPlanningAbsences::Parametres.TitreDePage.str();
  if (!commentaire.empty()) t += " " + commentaire;
  return t;
}

void Imprimer(const std::vector<TEntreePlanningAbsences>& entrees, int jourOuvre,
              bool partiesDeployees) {
  // Both guards must live until ExecuterVariante returns, since the engine works from these
  // globals.
  TGarde<TypeParametresPlannings> parametres(
      PP::Parametres, ParametresMoteur(ParametresPlanningAbsences::Parametres));
  TGarde<std::uint8_t> genre(PP::GenrePlanning, static_cast<std::uint8_t>(Classes));
  WinPrPla::TVariante v;
  v.DisposeeCommeLesJours = true;
  // A box with nothing written is on the grey background's colour.
  v.FondBlocsVides = WinPrZem::FondMonochrome;
  for (const TLignePlanningAbsences& l : WinPlanningAbsences::LignesPlanning(entrees))
    v.Ressources.push_back({l.Genre == 3 ? U::GenrePartie : U::GenreClasse, l.Ressource});
  // The window counts worked days while the engine wants the index in the week; the two can differ
  // when some days are not worked.
  v.Jour = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, jourOuvre);
  const std::int32_t jour = v.Jour;
  v.TitreBloc = [jour] { return TitreBloc(jour); };
  v.Nom = [&entrees, partiesDeployees](const WinPrPla::TRessourceImprimee& r) {
    const TLignePlanningAbsences l{r.Genre == U::GenrePartie ? std::uint8_t{3} : std::uint8_t{2},
                                   r.Ressource};
    const WinPlanningAbsences::TTitreLignePlanning t = WinPlanningAbsences::TitreLigne(l, entrees, partiesDeployees);
    WinPrPla::TNomBande n;
    n.Texte = t.Nom + "  " + t.Effectif;
    n.Gras = l.Genre == 2;
    n.Italique = l.Genre == 3;
    return n;
  };
  v.CollecterCours = [&entrees, partiesDeployees](const WinPrPla::TRessourceImprimee& r,
                                                  std::int32_t jourDeLaSemaine) {
    U::CreerCoursDuJour();
    U::CreerGroupesCours();
    std::set<std::uint32_t> vus;
    // The band test must come before the insertion: otherwise another band's entry could mark a
    // course as seen and this band would lose it. The set keeps a course shared by two parts of a
    // folded class from being added twice.
    for (const TEntreePlanningAbsences& e : entrees)
      if (DeLaBande(e, r, partiesDeployees) && vus.insert(e.Cours).second)
        U::AjouterCoursDuJour(e.Cours, jourDeLaSemaine);
    if (Xi::NombreArticles(U::TableCoursDuJour) == 0) {
      U::LibererCoursDuJour();
      return false;
    }
    U::RegrouperCoursDuJour();
    return true;
  };
  WinPrPla::ExecuterVariante(v);
}

void ImprimerPlanningAbsences() {
  // Reset before the empty check, so that a run with nothing to print doesn't keep the previous
  // run's page count.
  WinPrPla::PagesImprimees = 0;
  const bool deployees = WinAffClasse::ListeDeployee;
  const int jour = WinPlanningAbsences::JourChoisi;
  const std::vector<TEntreePlanningAbsences> entrees =
      WinPlanningAbsences::PlanningDuJour(jour, deployees);
  if (entrees.empty()) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("WinPrPlnAucuneDonnee"), std::string(),
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  const bool imprimante = ZemCanvasDestination().SurImprimante();
  PatieImp::PatienterImpression(
      Traduction::Traduire(imprimante ? "WinPrPlaImpressionEnCours" : "WinPrPlaVeuillezPatienter"),
      [&] { Imprimer(entrees, jour, deployees); }, !imprimante, !imprimante);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinPrSp1
