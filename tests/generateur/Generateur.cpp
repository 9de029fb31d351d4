#include "Generateur.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "ProgrammeDeBase.h"
#include "store/WinBase.h"
#include "model/relations/WinReseau.h"
#include "framework/Version.h"
#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/Xi.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::generateur {

std::uint64_t TAleatoire::Suivant() {
  std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t TAleatoire::Moins(std::uint32_t n) {
  return n == 0 ? 0 : static_cast<std::uint32_t>(Suivant() % n);
}

TTaille College() {
  TTaille t;
  t.Professeurs = 25;
  t.Matieres = 14;
  t.Classes = 12;
  t.Parties = 24;
  t.Groupes = 10;
  t.Salles = 22;
  t.Sites = 1;
  t.Eleves = 300;
  t.Cours = 360;
  t.Calendriers = 1;
  t.Absences = 20;
  t.IntervallesParRessource = 4;
  return t;
}

TTaille Petite() {
  TTaille t;
  t.Professeurs = 8;
  t.Matieres = 6;
  t.Classes = 4;
  t.Parties = 6;
  t.Groupes = 3;
  t.Salles = 6;
  t.Sites = 1;
  t.Eleves = 16;
  t.Cours = 30;
  t.Calendriers = 2;
  t.Absences = 4;
  t.IntervallesParRessource = 2;
  return t;
}

TTaille Lycee() {
  TTaille t;
  t.Professeurs = 160;
  t.Matieres = 40;
  t.Classes = 90;
  t.Parties = 150;
  t.Groupes = 150;
  t.Salles = 80;
  t.Sites = 2;
  t.Eleves = 2000;
  t.Cours = 2500;
  t.Calendriers = 2;
  t.Absences = 200;
  t.AbsencesDeLAnnee = 800;
  t.IntervallesParRessource = 9;
  t.ServicesPrevisionnels = 1400;
  t.AlignementsPrevisionnels = 40;
  t.Formations = 12;
  t.RelationsParFormation = 15;
  t.ClassesPrev = 90;
  return t;
}

TTaille LyceeAllege() {
  TTaille t = Lycee();
  t.Eleves /= 10;
  t.Cours /= 10;
  t.Absences = t.AbsencesDeLAnnee = 0;
  t.IntervallesParRessource = 0;
  t.ServicesPrevisionnels = t.AlignementsPrevisionnels = 0;
  t.ClassesPrev = 0;
  return t;
}

namespace {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;
namespace D = WinDisponibilite;

// Surnames and first names with accents, hyphens and namesakes.
const char* const Noms[] = {
    "Martin",        "Bernard",  "Lefèvre", "Dubois",  "Thomas",   "Robert",   "Richard", "Petit",
    "Durand",        "Leroy",    "Moreau",  "Simon",   "Laurent",  "Lefebvre", "Michel",  "Garcia",
    "David",         "Bertrand", "Roux",    "Vincent", "Fournier", "Morel",    "Girard",  "André",
    "Lefèvre-Dupré", "Mercier",  "Dupont",  "Lambert", "Bonnet",   "François"};
const char* const Prenoms[] = {"Léa",   "Hugo",  "Chloé", "Lucas",         "Emma",  "Louis",
                               "Inès",  "Jules", "Zoé",   "Noé",           "Anaïs", "Gaël",
                               "Élise", "Adèle", "Maël",  "Jean-Baptiste", "Célia", "Loïc"};
// Whether each first name is a girl's (the student's sex follows it).
constexpr bool PrenomsFeminins[] = {true, false, true,  false, true,  false, true, false, true,
                                    false, true, false, true,  true,  false, false, true, false};
const char* const Matieres[][2] = {{"FRA", "Français"},
                                   {"MATHS", "Mathématiques"},
                                   {"HG", "Histoire-géographie"},
                                   {"ANG", "Anglais"},
                                   {"ALL", "Allemand"},
                                   {"ESP", "Espagnol"},
                                   {"SVT", "Sciences de la vie"},
                                   {"PC", "Physique-chimie"},
                                   {"TECH", "Technologie"},
                                   {"EPS", "Éducation physique"},
                                   {"AP", "Arts plastiques"},
                                   {"MUS", "Éducation musicale"},
                                   {"LAT", "Latin"},
                                   {"EMC", "Enseignement moral"}};
// Light colours of the subjects (0x00BBGGRR), one after the other.
const std::uint32_t CouleursMatieres[] = {0x80C0FF, 0xFFC080, 0x80E0C0, 0xC0A0FF, 0xA0FFFF,
                                          0xFFA0C0, 0xC0FFA0, 0xE0C0A0, 0xA0C0E0, 0xFFE0A0,
                                          0xD0D0FF, 0xA0FFD0, 0xC0E0FF, 0xFFD0E0};
constexpr std::uint32_t kCouleursMatieres = sizeof CouleursMatieres / sizeof CouleursMatieres[0];
constexpr std::uint32_t kNoms = sizeof Noms / sizeof Noms[0];
constexpr std::uint32_t kPrenoms = sizeof Prenoms / sizeof Prenoms[0];
static_assert(sizeof PrenomsFeminins == kPrenoms);
constexpr std::uint32_t kMatieresNommees = sizeof Matieres / sizeof Matieres[0];

std::string Numero(const char* prefixe, std::uint32_t i) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%s%u", prefixe, i);
  return texte;
}

// Next year's means as a school enters them against its allocation: one
// teacher in six on the provisional status (the others keep the definitive
// one a new teacher gets), overtime hours (HSA) in every other discipline
// of the teachers, 1 h to 3 h in turn, and the allocation (DGH): the hours
// the teachers bring (their service less their discharges) and those HSA,
// to the hour below, of which the HSA and 2 h more are supplementary
// hours. No draw: the same base gives the same means. False (the routine
// that refused in `erreur`) when a record is refused.
bool MoyensPrevisionnels(const std::vector<std::uint32_t>& professeurs, std::string* erreur) {
  const auto refus = [&](const char* routine) {
    if (erreur) *erreur = routine;
    return false;
  };
  const std::uint32_t provisoire = WinStatut::NumeroStatutProvisoireParDefaut();
  std::int64_t moyens = 0, hsa = 0;
  for (std::size_t i = 0; i < professeurs.size(); ++i) {
    if (!WinProfesseur::Unite().AllerA(professeurs[i])) return refus("Professeur");
    if (i % 6 == 1 && provisoire != 0 && WinProfesseur::Unite().Tampon()->Statut != provisoire &&
        !WinProfesseur::ModifierStatutProfesseurCourant(provisoire))
      return refus("ModifierStatutProfesseurCourant");
    moyens += std::max<std::int32_t>(
        0, WinProfesseur::Unite().Tampon()->QuotiteService - WinProfesseur::DechargeProfesseurCourant());
  }
  std::uint32_t k = 0;
  for (const char* nom : {"L0100", "L0201", "L0422", "L1000", "L1300", "L1500", "L1600"}) {
    if (!WinDiscipline::AllerALaDisciplineDeNom(nom) || k++ % 2 != 0) continue;
    const std::int32_t heures = static_cast<std::int32_t>((k / 2) % 3 + 1) * 60;
    if (WinDiscipline::Unite().Tampon()->HSADiscipline != heures &&
        !WinDiscipline::ModifierHSADisciplineCourante(heures))
      return refus("ModifierHSADisciplineCourante");
    hsa += heures;
  }
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.TotalDGH = static_cast<std::int32_t>((moyens + hsa) / 60 * 60);
  infos.HSADGH = static_cast<std::int32_t>(hsa + 120);
  return true;
}

// The generation, each step stopping at the first refusal with its name.
class TGeneration {
 public:
  TGeneration(std::uint64_t graine, const TTaille& taille, TBaseGeneree& base)
      : a_(graine), p_(graine * 0x9E3779B97F4A7C15ull + 0x5EEDull),
        r_(graine * 0xD1B54A32D192ED03ull + 0xAB5Eull), t_(taille), b_(base) {}

  bool Faire() {
    const TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(NetBase::BaseCourante);
    places_ =
        static_cast<std::uint32_t>(grille.PlacesParSemaine > 0 ? grille.PlacesParSemaine : 40);
    SemainesDeLAnnee(true);
    Annee = WinPreference::InfosBaseCourante().SemainesAnnee;
    HorairesDuJour();
    return Etape("calendriers", [&] { return Calendriers(); }) &&
           Etape("matieres", [&] { return MatieresEtSites(); }) &&
           Etape("professeurs", [&] { return Professeurs(); }) &&
           Etape("classes", [&] { return Classes(); }) &&
           Etape("groupes", [&] { return Groupes(); }) &&
           Etape("eleves", [&] { return Eleves(); }) && Etape("cours", [&] { return Cours(); }) &&
           Etape("disponibilites", [&] { return Disponibilites(); }) &&
           Etape("tirages", [&] { return TiragesDesAbsences(); }) &&
           Etape("familles", [&] { return Familles(); }) &&
           Etape("placements", [&] { return Placements(); }) &&
           Etape("remplacants", [&] { return Remplacants(); }) &&
           Etape("absences", [&] { return Absences(); }) &&
           Etape("services prévisionnels", [&] { return ServicesPrevisionnels(); }) &&
           Etape("services à répartir", [&] { return ServicesARepartir(); }) &&
           Etape("formations", [&] { return Formations(); }) &&
           Etape("pôles", [&] { return Poles(); });
  }
  std::string Erreur;

 private:
  bool Etape(const char* nom, const std::function<bool()>& etape) {
    if (etape()) return true;
    if (Erreur.empty()) Erreur = nom;
    return false;
  }
  // The number of the record a creation made current; 0 when refused.
  template <class U>
  static std::uint32_t Cree(bool ok, U& unite) {
    return ok ? unite.NumeroCourant() : 0;
  }
  bool Refus(const std::string& quoi) {
    Erreur = quoi;
    return false;
  }

  TypeDomaineHebdomadaire Semaines() {
    if (a_.UnSur(3)) return Annee;
    const int premiere = static_cast<int>(1 + a_.Moins(30));
    return TypeDomaineHebdomadaire::Intervalle(premiere,
                                               premiere + 4 + static_cast<int>(a_.Moins(10)));
  }

  // Calendar 1 in terms, calendar 2 in half-years, each with its periods and
  // their alternations.
  bool Calendriers() {
    for (std::uint32_t rang = 1; rang <= t_.Calendriers && rang <= 2; ++rang) {
      const bool trimestres = rang == 1;
      const std::uint32_t c =
          Cree(WinCalendrier::CreerCalendrier(
                   trimestres ? "Trimestres" : "Semestres",
                   trimestres ? WinCalendrier::ModeleTrimestriel : WinCalendrier::ModeleSemestriel,
                   rang),
               WinCalendrier::Unite());
      if (!c) return Refus("CreerCalendrier");
      b_.Calendriers.push_back(c);
      // As the period settings do: the full-year period belongs to every
      // calendar, so that its courses show over the whole year.
      if (!WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(c))
        return Refus("CreerRelationsParDefautDuCalendrier");
      if (!(trimestres ? WinPeriode::CreerPeriodesTrimestrielles(c)
                       : WinPeriode::CreerPeriodesSemestrielles(c)))
        return Refus("CreerPeriodes");
    }
    WinPeriode::Unite().Parcourir(0, [&] {
      b_.Periodes.push_back(WinPeriode::Unite().NumeroCourant());
      return false;
    });
    TUniteTable* alternances = UniteTable::Trouver("ALTERNANCE");
    alternances->Parcourir(0, [&] {
      b_.Alternances.push_back(alternances->NumeroCourant());
      return false;
    });
    return true;
  }

  bool MatieresEtSites() {
    for (std::uint32_t i = 0; i < t_.Matieres; ++i) {
      const bool nommee = i < kMatieresNommees;
      const std::string code = nommee ? Matieres[i][0] : Numero("OPT", i);
      const std::string libelle = nommee ? Matieres[i][1] : Numero("Option ", i);
      const std::uint32_t m = Cree(WinMatiere::CreerMatiere(code, libelle), WinMatiere::Unite());
      if (!m) return Refus("CreerMatiere " + code);
      b_.Matieres.push_back(m);
      if (!WinMatiere::ModifierCouleurMatiereMatiereCourante(
              static_cast<std::int32_t>(CouleursMatieres[i % kCouleursMatieres])))
        return Refus("ModifierCouleurMatiere");
    }
    for (std::uint32_t i = 0; i < t_.Sites; ++i) {
      const std::uint32_t s = Cree(
          WinSite::CreerSite(i == 0 ? "Principal" : Numero("Annexe ", i), 0x3050A0u + i * 0x2010),
          WinSite::Unite());
      if (!s) return Refus("CreerSite");
      b_.Sites.push_back(s);
    }
    for (std::uint32_t i = 0; i < t_.Salles; ++i) {
      const std::uint32_t s =
          Cree(WinSalle::CreerSalle(Numero("Salle ", 100 + i)), WinSalle::Unite());
      if (!s) return Refus("CreerSalle");
      b_.Salles.push_back(s);
      if (!b_.Sites.empty() && !WinSalle::ModifierSiteSalleCourante(b_.Sites[i % b_.Sites.size()]))
        return Refus("ModifierSiteSalle");
      if (!WinSalle::ModifierCapaciteSalleCourante(static_cast<std::int32_t>(16 + a_.Moins(20))))
        return Refus("ModifierCapaciteSalle");
    }
    return true;
  }

  // The base's disciplinary poles (its default three; the pole without a
  // label stands for none), each a coordinator
  // and 6, 7, 8... teachers (never more than 8, fewer only when the school
  // has not that many), taken in turn so that no teacher is in two poles
  // while there are enough; the first of each is its coordinator. Nothing
  // is drawn, so that the rest of the base is the same as before.
  bool Poles() {
    namespace PD = WinPoleDisciplinaire;
    std::vector<std::uint32_t> poles;
    for (const std::uint32_t n : PD::Unite().NumerosDansLOrdre(0))
      if (PD::AllerAuPoleDisciplinaire(n) && !PD::LibellePoleDisciplinaireCourant().empty())
        poles.push_back(n);
    if (b_.Professeurs.empty()) return true;
    std::size_t suivant = 0;
    for (std::size_t k = 0; k < poles.size(); ++k) {
      const std::size_t nombre = std::min<std::size_t>(std::min<std::size_t>(6 + k, 8),
                                                       b_.Professeurs.size());
      for (std::size_t i = 0; i < nombre; ++i) {
        const std::uint32_t p = b_.Professeurs[(suivant + i) % b_.Professeurs.size()];
        if (i == 0 && !PD::ModifierCoordinateurPoleDisciplinaire(poles[k], p))
          return Refus("ModifierCoordinateurPoleDisciplinaire");
        if (!WinRelationProfPoleDisciplinaire::ExisteRelationProfPole(poles[k], p) &&
            !WinRelationProfPoleDisciplinaire::CreerRelationProfPole(p, poles[k]))
          return Refus("CreerRelationProfPole");
      }
      suivant += nombre;
    }
    return true;
  }

  bool Professeurs() {
    for (std::uint32_t i = 0; i < t_.Professeurs; ++i) {
      const std::string nom =
          std::string(Noms[i % kNoms]) + (i < kNoms ? "" : Numero(" ", i / kNoms));
      const std::uint32_t p = Cree(WinProfesseur::CreerProfesseur(nom, Prenoms[a_.Moins(kPrenoms)]),
                                   WinProfesseur::Unite());
      if (!p) return Refus("CreerProfesseur " + nom);
      b_.Professeurs.push_back(p);
      if (!WinProfesseur::ModifierMatiereProfesseurCourant(a_.Parmi(b_.Matieres)))
        return Refus("ModifierMatiereProfesseur");
    }
    return true;
  }

  // What the distribution of services shares: each teacher a discipline
  // (that of his preferred subject's rank), a service of 18 h or, one in
  // five, 15 h, an AHE hour for one in seven and a discharge of 2 h for one
  // in eleven; each class the level its name begins with. Made last and
  // without draws, so that every record made before stays as it was.
  bool ServicesARepartir() {
    std::vector<std::uint32_t> disciplines;
    for (const char* nom : {"L0100", "L0201", "L0422", "L1000", "L1300", "L1500", "L1600"}) {
      const std::uint32_t d = Cree(WinDiscipline::CreerDiscipline(nom), WinDiscipline::Unite());
      if (!d) return Refus("CreerDiscipline");
      disciplines.push_back(d);
    }
    const auto ahe = [&](const char* code, std::uint8_t genre) -> std::uint32_t {
      TAHE* a = WinAHE::Unite().Tampon();
      if (!a) return 0;
      WinAHE::Unite().Initialiser(a);
      a->Code = code;
      a->Libelle = code;
      a->Genre = genre;
      return WinAHE::Unite().InsererCourant() ? WinAHE::Unite().NumeroCourant() : 0;
    };
    const std::uint32_t heure = ahe("HE", 0), decharge = ahe("DA", 1);
    if (!heure || !decharge) return Refus("AHE");
    for (std::size_t i = 0; i < b_.Professeurs.size(); ++i) {
      const std::uint32_t p = b_.Professeurs[i];
      if (!WinProfesseur::Unite().AllerA(p)) return Refus("Professeur");
      const std::uint32_t d = disciplines[WinProfesseur::Unite().Tampon()->Matiere %
                                          disciplines.size()];
      // A setter refuses a value the teacher holds already.
      const std::int32_t quotite = i % 5 == 4 ? 900 : 1080;
      const TProfesseur avant = *WinProfesseur::Unite().Tampon();
      if ((avant.Discipline != d && !WinProfesseur::ModifierDisciplineProfesseurCourant(d)) ||
          (avant.QuotiteService != quotite &&
           !WinProfesseur::ModifierQuotiteServiceProfesseurCourant(quotite)))
        return Refus("ModifierServiceProfesseur");
      if (i % 7 == 3 && !WinRelationProfAHE::CreerRelationProfAHE(p, heure, 60))
        return Refus("CreerRelationProfAHE");
      if (i % 11 == 5 && !WinRelationProfAHE::CreerRelationProfAHE(p, decharge, 120))
        return Refus("CreerRelationProfAHE");
    }
    if (!DetailsProfesseurs()) return false;
    if (!FichesServiceProfesseurs()) return false;
    std::map<char, std::uint32_t> niveaux;
    WinNiveau::Unite().Parcourir(0, [&] {
      const std::string l = WinNiveau::Unite().Tampon()->Libelle.str();
      if (!l.empty() && l[0] >= '3' && l[0] <= '6' && l.size() > 1 && l[1] != 'n')
        niveaux.emplace(l[0], WinNiveau::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : b_.Classes) {
      const std::string nom = WinClasse::Unite().Valeur(c, &TClasse::Nom);
      const auto it = niveaux.find(nom.empty() ? ' ' : nom[0]);
      if (it != niveaux.end() && !WinClasse::ModifierNiveauClasse(c, it->second, false))
        return Refus("ModifierNiveauClasse");
    }
    return true;
  }

  // The teachers' details for their sheets: one teacher in three an address
  // and a telephone (every other one a mobile too, accepting text messages),
  // and one in nine a complement of service of 3 h in another establishment.
  bool DetailsProfesseurs() {
    if (!WinEtablissementVS::CreerEtablissementVS("Collège Jean Moulin"))
      return Refus("CreerEtablissementVS");
    const std::uint32_t autre = WinEtablissementVS::Unite().NumeroCourant();
    for (std::size_t i = 0; i < b_.Professeurs.size(); ++i) {
      const std::uint32_t p = b_.Professeurs[i];
      if (i % 9 == 2) {
        if (!WinProfesseur::Unite().AllerA(p) ||
            !WinProfesseur::ModifierEtablissementVSProfesseurCourant(autre) ||
            !WinProfesseur::ModifierDureeComplementaireServiceProfesseurCourant(180))
          return Refus("ModifierEtablissementVSProfesseur");
      }
      if (i % 3 != 0) continue;
      if (!WinProfesseur::Unite().AllerA(p) || !WinInfosProfesseur::AccederInfosProfesseurCourant())
        return Refus("InfosProfesseur");
      const std::string n = std::to_string(10 + i % 90);
      std::string tel1 = "04 78 00 00 ", tel2 = "06 12 34 56 ";
      tel1 += n;
      tel2 += n;
      if (!WinInfosProfesseur::ModifierAdresseInfosProfesseurCourant(n + " rue des Écoles") ||
          !WinInfosProfesseur::ModifierCodePostalInfosProfesseurCourant("69007") ||
          !WinInfosProfesseur::ModifierVilleInfosProfesseurCourant("Lyon") ||
          !WinInfosProfesseur::ModifierNumeroTel1InfosProfesseurCourant(tel1))
        return Refus("ModifierInfosProfesseur");
      if (i % 6 == 0 &&
          (!WinInfosProfesseur::ModifierNumeroTel2InfosProfesseurCourant(tel2) ||
           !WinProfesseur::Unite().AllerA(p) ||
           !WinProfesseur::ModifierAccepteSMSProfesseurCourant(true)))
        return Refus("ModifierInfosProfesseur");
    }
    return true;
  }

  // The service sheets: a few more grades and functions than a new base
  // holds, and for the teachers with details (one in three) a grade and
  // its date, an echelon (one in two) and its date, the modalities, a
  // function, a support nature and a support, by their rank; the other
  // teachers' sheets are left empty, as a school fills them in.
  bool FichesServiceProfesseurs() {
    for (const char* g : {"CERTIFIE", "PLP"})
      if (!WinGrade::CreerGrade(g)) return Refus("CreerGrade");
    for (const char* f : {"ENS", "DOCUMENT", "CPE"})
      if (!WinFonctionProf::CreerFonctionProf(f)) return Refus("CreerFonctionProf");
    const auto numeros = [](NomenclatureProf::TUnite& u) {
      std::vector<std::uint32_t> v;
      u.Parcourir(NomenclatureProf::IndexLibelle, [&] {
        v.push_back(u.NumeroCourant());
        return false;
      });
      return v;
    };
    const std::vector<std::uint32_t> grades = numeros(WinGrade::Unite()),
                                     affectations = numeros(WinModaliteAffectation::Unite()),
                                     services = numeros(WinModaliteService::Unite()),
                                     fonctions = numeros(WinFonctionProf::Unite()),
                                     natures = numeros(WinNatureSupport::Unite());
    if (grades.empty() || affectations.empty() || services.empty() || natures.empty())
      return Refus("NomenclaturesProfesseurs");
    const auto rang = [](const std::vector<std::uint32_t>& v, std::size_t i) { return v[i % v.size()]; };
    // 1 September 2015 onwards, a teacher a month apart.
    constexpr TDateTime Debut = 42248;
    for (std::size_t i = 0; i < b_.Professeurs.size(); i += 3) {
      const std::uint32_t p = b_.Professeurs[i];
      const auto k = static_cast<TDateTime>(i);
      if (!WinProfesseur::Unite().AllerA(p) ||
          !WinProfesseur::ModifierDateEntreeEchelonProfesseurCourant(Debut + 30 * k + 365) ||
          !WinInfosProfesseur::AccederInfosProfesseurCourant() ||
          !WinInfosProfesseur::ModifierGradeInfosProfesseurCourant(rang(grades, i / 3)) ||
          !WinInfosProfesseur::ModifierDateGradeInfosProfesseurCourant(Debut + 30 * k) ||
          !WinInfosProfesseur::ModifierModaliteAffectationInfosProfesseurCourant(
              rang(affectations, i / 3)) ||
          !WinInfosProfesseur::ModifierDateAffectationInfosProfesseurCourant(Debut + 30 * k + 61) ||
          !WinInfosProfesseur::ModifierModaliteServiceInfosProfesseurCourant(rang(services, i / 6)) ||
          !WinInfosProfesseur::ModifierNatureSupportInfosProfesseurCourant(rang(natures, i / 3)) ||
          (i % 9 == 6 && !WinInfosProfesseur::ModifierSupportInfosProfesseurCourant(1)))
        return Refus("ModifierFicheServiceProfesseur");
      if (i % 2 == 0 &&
          (!WinInfosProfesseur::ModifierEchelonGradeInfosProfesseurCourant(
               static_cast<std::int32_t>(1 + i % 11)) ||
           !WinInfosProfesseur::ModifierDateInspectionInfosProfesseurCourant(Debut + 30 * k + 700)))
        return Refus("ModifierFicheServiceProfesseur");
      if (!fonctions.empty() &&
          !WinInfosProfesseur::ModifierFonctionProfInfosProfesseurCourant(rang(fonctions, i / 3)))
        return Refus("ModifierFicheServiceProfesseur");
    }
    return true;
  }

  // Each class: its calendar, its main teacher, a partition in halves and,
  // for one in two, a partition of languages (the parts of two partitions
  // are linked both ways by the table as they are made).
  bool Classes() {
    std::uint32_t parties = 0;
    for (std::uint32_t i = 0; i < t_.Classes; ++i) {
      const std::uint32_t niveau = 6 - (i * 4 / t_.Classes);
      const std::string nom = std::to_string(niveau) + static_cast<char>('A' + i % 26) +
                              (i < 26 ? "" : std::to_string(i / 26));
      const std::uint32_t c = Cree(WinClasse::CreerClasse(nom), WinClasse::Unite());
      if (!c) return Refus("CreerClasse " + nom);
      b_.Classes.push_back(c);
      if (!b_.Calendriers.empty() &&
          !WinClasse::ModifierCalendrierClasseCourante(b_.Calendriers[i % b_.Calendriers.size()]))
        return Refus("ModifierCalendrierClasse");
      if (!WinClasse::ModifierProfPrincipalClasseCourante(a_.Parmi(b_.Professeurs)))
        return Refus("ModifierProfPrincipalClasse");
      for (const char* partition : {"Demi", "Langues"}) {
        if (parties + 2 > t_.Parties) break;
        const std::uint32_t p =
            Cree(WinPartition::CreerPartition(partition, c, false), WinPartition::Unite());
        if (!p) return Refus("CreerPartition");
        b_.Partitions.push_back(p);
        for (const char* partie : {"G1", "G2"}) {
          const std::string n = std::string(partition) + " " + partie;
          const std::uint32_t q = Cree(WinPartieDeClasse::CreerPartieDeClasse(n, c, p, false),
                                       WinPartieDeClasse::Unite());
          if (!q) return Refus("CreerPartieDeClasse");
          b_.Parties.push_back(q);
          classeDe_[q] = c;
          partitionDe_[q] = p;
          partiesDe_[c].push_back(q);
          ++parties;
        }
        if (a_.UnSur(2)) break;
      }
    }
    return true;
  }

  // Groups across classes: two or three classes or parts of a level each.
  bool Groupes() {
    namespace G = WinRelationGroupeComposante;
    for (std::uint32_t i = 0; i < t_.Groupes; ++i) {
      const std::uint32_t g =
          Cree(WinGroupe::CreerGroupe(Numero("Groupe ", i + 1)), WinGroupe::Unite());
      if (!g) return Refus("CreerGroupe");
      b_.Groupes.push_back(g);
      // Never a class and a part of it in one group: a course of the group
      // could not hold both.
      std::set<std::uint32_t> classes;
      const std::uint32_t composantes = 2 + a_.Moins(2);
      for (std::uint32_t k = 0; k < composantes; ++k) {
        const bool partie = !b_.Parties.empty() && a_.UnSur(2);
        const std::uint32_t composante = partie ? a_.Parmi(b_.Parties) : a_.Parmi(b_.Classes);
        if (!classes.insert(partie ? classeDe_[composante] : composante).second) continue;
        if (G::CreerRelationGroupeComposante(g, composante,
                                             partie ? G::GenrePartie : G::GenreClasse))
          composantes_[g].push_back({partie ? L::PartieDeClasse : L::Classe, composante});
      }
    }
    return true;
  }

  // Students with their parents (two for most, one for some, shared by
  // brothers and sisters) and their subjects in order.
  bool Eleves() {
    // A school that keeps its students manages them (the meetings need it).
    if (t_.Eleves > 0) WinPreference::InfosBaseCourante().GererEleves = 1;
    const std::uint32_t civilite = WinCivilite::NumeroCiviliteParDefaut();
    std::uint32_t pere = 0, mere = 0, familles = 0;
    // Regimes and exit regimes follow the student's rank (no draw, so that
    // the rest of the base stays as it was): most half-boarders, then day
    // pupils, a few boarders; exit regimes from free to none.
    std::vector<std::uint32_t> regimes, sorties;
    if (t_.Eleves != 0) {
      for (const char* code : {"S1", "S2", "S3"})
        if (!WinRegimeSortie::AllerAuRegimeSortieDeCode(code))
          WinRegimeSortie::CreerRegimeSortie(
              code, code[1] == '1'   ? "Sortie libre"
                    : code[1] == '2' ? "Sortie aux heures sans cours"
                                     : "Aucune sortie");
      WinRegime::ParcourirRegimes(WinRegime::IndexLibelleLong, [&] {
        if (!WinRegime::Unite().Tampon()->LibelleLong.empty())
          regimes.push_back(WinRegime::Unite().NumeroCourant());
        return false;
      });
      WinRegimeSortie::ParcourirRegimesSortie(WinRegimeSortie::IndexCode, [&] {
        if (!WinRegimeSortie::Unite().Tampon()->Code.empty())
          sorties.push_back(WinRegimeSortie::Unite().NumeroCourant());
        return false;
      });
    }
    for (std::uint32_t i = 0; i < t_.Eleves; ++i) {
      TEleve& e = *WinEleve::Unite().Tampon();
      WinEleve::InitialiserEleve(e);
      e.Nom = Noms[(i / 2) % kNoms];
      e.Prenom = Prenoms[(i / kNoms + i) % kPrenoms];
      e.Sexe = PrenomsFeminins[(i / kNoms + i) % kPrenoms] ? 1 : 0;
      e.Date = EncodeDate(2008, 1, 1) + (i * 7) % 1500;
      e.NumeroNational = Numero("N", 100000 + i);
      // By name order of the regimes: demi-pensionnaire, externe, interne.
      if (!regimes.empty()) e.Regime = regimes[(i % 7 < 4 ? 0 : i % 7 < 6 ? 1 : 2) % regimes.size()];
      if (!sorties.empty()) e.RegimeSortie = sorties[(i / 3) % sorties.size()];
      const std::uint32_t eleve = Cree(WinEleve::InsererEleveCourant(), WinEleve::Unite());
      if (!eleve) return Refus("InsererEleve " + Numero("", i));
      b_.Eleves.push_back(eleve);
      // One student in four is the brother or sister of the one before.
      if (i == 0 || !a_.UnSur(4)) {
        // One family an address: the parents' key (names, address) unique.
        const std::string adresse = Numero("", ++familles) + " rue des Écoles";
        const std::uint32_t prenom = a_.Moins(kPrenoms);
        pere = Cree(WinResponsable::CreerResponsable(Noms[(i / 2) % kNoms], Prenoms[prenom],
                                                     adresse, civilite),
                    WinResponsable::Unite());
        if (!pere) return Refus("CreerResponsable");
        b_.Responsables.push_back(pere);
        mere = 0;
        if (!a_.UnSur(5)) {
          mere = Cree(
              WinResponsable::CreerResponsable(
                  Noms[a_.Moins(kNoms)], Prenoms[(prenom + 1 + a_.Moins(kPrenoms - 1)) % kPrenoms],
                  adresse, civilite),
              WinResponsable::Unite());
          if (!mere) return Refus("CreerResponsable");
          b_.Responsables.push_back(mere);
        }
      }
      if (!WinResponsablesEleve::CreerResponsablesEleve(eleve))
        return Refus("CreerResponsablesEleve");
      if (!WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(pere))
        return Refus("ModifierResponsable1");
      if (mere && !WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(mere))
        return Refus("ModifierResponsable2");
      // Both parents receive the school's convocations, as a school sets them.
      if (!WinResponsablesEleve::ModifierResponsable1ConvoqueResponsablesEleveCourant(true) ||
          (mere && !WinResponsablesEleve::ModifierResponsable2ConvoqueResponsablesEleveCourant(true)))
        return Refus("ModifierConvoque");
      // Each student in a class, in turn, and in one half of its first partition, the
      // class's students alternating between the two halves as a real division would.
      if (!b_.Classes.empty()) {
        namespace RE = WinRelationRessourceEleve;
        namespace A = WinAffRelationRessourceEleve;
        const std::uint32_t classe = b_.Classes[i % b_.Classes.size()];
        if (!A::AffecterEleveALaRessource(classe, eleve, RE::GenreClasse, false))
          return Refus("AffecterEleveALaClasse");
        const std::vector<std::uint32_t>& parties = partiesDe_[classe];
        if (!parties.empty()) {
          const std::size_t moitie = (i / b_.Classes.size()) % std::min<std::size_t>(2, parties.size());
          if (!A::AffecterEleveALaRessource(parties[moitie], eleve, RE::GenrePartie, false))
            return Refus("AffecterEleveALaPartie");
        }
      }
      const std::uint32_t matieres = 1 + a_.Moins(3);
      const std::uint32_t premiere = a_.Moins(static_cast<std::uint32_t>(b_.Matieres.size()));
      for (std::uint32_t o = 0; o < matieres && o < b_.Matieres.size(); ++o)
        if (!WinRelationMatiereEleve::CreerRelationMatiereEleve(
                b_.Matieres[(premiere + o) % b_.Matieres.size()], eleve, o + 1))
          return Refus("CreerRelationMatiereEleve");
    }
    return true;
  }

  // Courses of about four links each: a teacher, a class (or a part, or a
  // group), a room, and a second teacher or room on part of the year; some placed, some on a
  // fortnight or on a calendar.
  bool Cours() {
    for (std::uint32_t i = 0; i < t_.Cours; ++i) {
      const std::uint32_t cours = Cree(C::CreerCours(C::Enseignement, a_.Parmi(b_.Matieres),
                                                     WinPonderation::NumeroPonderationParDefaut()),
                                       C::Unite());
      if (!cours) return Refus("CreerCours");
      b_.Cours.push_back(cours);
      const auto duree = static_cast<std::int32_t>(1 + a_.Moins(3));
      // One course in four on a fortnight, the others every week.
      const bool quinzaine = a_.UnSur(4);
      if (quinzaine && !C::ModifierPeriodeCoursCourant(WinFrequence::SemaineQ))
        return Refus("ModifierPeriodeCours");
      // What the course takes of the weeks of its teachers and classes, in
      // halves of a place: a fortnight course as much as a weekly one, as
      // the fortnight courses of a class may all fall in the same half.
      const std::uint32_t charge = static_cast<std::uint32_t>(duree) * 2;
      // Once the base holds calendars every course has one: mostly the first.
      const bool autreCalendrier = a_.UnSur(3);
      const std::uint32_t calendrier = b_.Calendriers.empty() ? 0
                                       : autreCalendrier      ? a_.Parmi(b_.Calendriers)
                                                              : b_.Calendriers.front();
      if (!CompleterNouveauCours(duree, calendrier)) return Refus("CompleterNouveauCours");
      // The weeks of a course and of its links are whole periods of its calendar.
      const auto periodes = [calendrier](const TypeDomaineHebdomadaire& s) {
        return WinPeriode::PeriodesEntieres(s, calendrier);
      };
      const TypeDomaineHebdomadaire semaines = periodes(a_.UnSur(5) ? Semaines() : Annee);
      if (!(C::Unite().Tampon()->DomainePotentiel == semaines) &&
          !C::ModifierDomainePotentielCoursCourant(semaines))
        return Refus("ModifierDomainePotentielCours");
      TypeDomaineHebdomadaire partie =
          periodes(TypeDomaineHebdomadaire::Intervalle(1, 20) * semaines);
      if (partie.Vide()) partie = semaines;
      if (const std::uint32_t professeur =
              AvecPlace(b_.Professeurs, a_.Parmi(b_.Professeurs), L::Professeur, charge)) {
        if (!Lier(cours, professeur, L::Professeur, semaines)) return false;
        Charger(L::Professeur, professeur, charge);
      }
      switch (a_.Moins(3)) {
        case 0:
          if (const std::uint32_t classe =
                  AvecPlace(b_.Classes, a_.Parmi(b_.Classes), L::Classe, charge)) {
            if (!Lier(cours, classe, L::Classe, semaines)) return false;
            Charger(L::Classe, classe, charge);
          }
          break;
        case 1:
          if (!b_.Parties.empty()) {
            if (const std::uint32_t tiree =
                    AvecPlace(b_.Parties, a_.Parmi(b_.Parties), L::PartieDeClasse, charge)) {
              if (!Lier(cours, tiree, L::PartieDeClasse, semaines)) return false;
              Charger(L::PartieDeClasse, tiree, charge);
            }
            break;
          }
          [[fallthrough]];
        default:
          if (!b_.Groupes.empty()) {
            // A course of a group has all its classes and parts.
            if (const std::uint32_t groupe =
                    AvecPlace(b_.Groupes, a_.Parmi(b_.Groupes), L::Groupe, charge)) {
              if (!Lier(cours, groupe, L::Groupe, semaines)) return false;
              for (const auto& [genre, composante] : composantes_[groupe])
                if (!Lier(cours, composante, genre, semaines)) return false;
              Charger(L::Groupe, groupe, charge);
            }
          }
      }
      if (const std::uint32_t salle = AvecPlace(b_.Salles, a_.Parmi(b_.Salles), L::Salle, charge)) {
        if (!Lier(cours, salle, L::Salle, semaines)) return false;
        Charger(L::Salle, salle, charge);
      }
      {
        const bool professeur = a_.UnSur(2);
        const std::uint8_t genre = professeur ? L::Professeur : L::Salle;
        const std::uint32_t second =
            professeur ? AvecPlace(b_.Professeurs, a_.Parmi(b_.Professeurs), genre, charge)
                       : AvecPlace(b_.Salles, a_.Parmi(b_.Salles), genre, charge);
        if (second != 0 && !Lier(cours, second, genre, partie)) return false;
        if (second != 0) Charger(genre, second, charge);
      }
    }
    return true;
  }
  // Whose weeks a resource takes: a teacher, a class or a room its own, a
  // part its class's, a group its classes'.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Charges(std::uint8_t genre,
                                                              std::uint32_t ressource) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> cles;
    if (genre == L::Professeur || genre == L::Classe || genre == L::Salle)
      cles.push_back({genre, ressource});
    if (genre == L::PartieDeClasse) cles.push_back({L::Classe, classeDe_[ressource]});
    if (genre == L::Groupe)
      for (const auto& [g, composante] : composantes_[ressource])
        cles.push_back({L::Classe, g == L::Classe ? composante : classeDe_[composante]});
    std::sort(cles.begin(), cles.end());
    cles.erase(std::unique(cles.begin(), cles.end()), cles.end());
    return cles;
  }
  // The weeks the resource takes have room for the charge (in halves of a
  // place) within their share; always without a share.
  bool APlace(std::uint8_t genre, std::uint32_t ressource, std::uint32_t charge) {
    if (t_.ChargeMax == 0) return true;
    const std::uint64_t capacite = std::uint64_t{2} * places_ * t_.ChargeMax / 100;
    for (const auto& cle : Charges(genre, ressource))
      if (std::uint64_t{charges_[cle]} + charge > capacite) return false;
    return true;
  }
  void Charger(std::uint8_t genre, std::uint32_t ressource, std::uint32_t charge) {
    if (t_.ChargeMax == 0) return;
    for (const auto& cle : Charges(genre, ressource)) charges_[cle] += charge;
  }
  // The resource drawn when the weeks it takes have room for the charge,
  // else the first after it in the list that has (0 when none).
  std::uint32_t AvecPlace(const std::vector<std::uint32_t>& liste, std::uint32_t tiree,
                          std::uint8_t genre, std::uint32_t charge) {
    const auto i = static_cast<std::size_t>(std::find(liste.begin(), liste.end(), tiree) - liste.begin());
    for (std::size_t k = 0; k < liste.size(); ++k) {
      const std::uint32_t r = liste[(i + k) % liste.size()];
      if (APlace(genre, r, charge)) return r;
    }
    return 0;
  }
  bool Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
            const TypeDomaineHebdomadaire& semaines) {
    // The same resource drawn twice for a course is refused: not an error.
    if (L::RessourceDansCours(genre, ressource, cours, semaines, true, true)) return true;
    if (!L::CreerRelation(cours, ressource, genre, semaines))
      return Refus("CreerRelation " + Numero("", cours));
    ++b_.Liens;
    liens_[cours].push_back({genre, ressource, Masque(semaines)});
    return true;
  }

  // Intervals of each teacher, class and room apart from one another: every
  // kind, runs of 2 to 5 places, a few weeks or the whole year.
  bool Disponibilites() {
    const auto ressources = [&](std::uint8_t genre, const std::vector<std::uint32_t>& numeros) {
      for (const std::uint32_t numero : numeros)
        for (std::uint32_t k = 0; k < t_.IntervallesParRessource; ++k) {
          const std::uint32_t pas = places_ / (t_.IntervallesParRessource + 1);
          const std::uint32_t debut = k * pas + a_.Moins(2);
          const std::uint32_t fin = debut + 1 + a_.Moins(pas > 3 ? pas - 3 : 1);
          if (fin >= places_) break;
          auto genreDisponibilite = static_cast<std::uint8_t>(a_.Moins(3));
          const TypeDomaineHebdomadaire semaines = Semaines();
          // A resource keeps room for its courses: an unavailability that
          // would overfill it is a wish.
          if (genreDisponibilite != 0 && t_.ChargeMax != 0) {
            const std::uint8_t g = genre == D::GA_Classe   ? L::Classe
                                   : genre == D::GA_Salle ? L::Salle
                                                          : L::Professeur;
            const std::uint32_t charge = 2 * (fin - debut + 1);
            if (APlace(g, numero, charge))
              Charger(g, numero, charge);
            else
              genreDisponibilite = 0;
          }
          if (!D::AjouterDisponibilite(genre, numero, genreDisponibilite, debut, fin, semaines))
            return Refus("AjouterDisponibilite");
          ++b_.Disponibilites;
          // An unavailability (soft or hard) keeps the courses away.
          if (genreDisponibilite != 0) {
            const std::uint64_t cle = Cle(GenreRessourceDe(genre), numero);
            for (std::uint32_t place = debut; place <= fin; ++place)
              Occupation(cle)[place] |= Masque(semaines);
          }
        }
      return true;
    };
    return ressources(D::GA_Professeur, b_.Professeurs) && ressources(D::GA_Classe, b_.Classes) &&
           ressources(D::GA_Salle, b_.Salles);
  }

  // The draws the absences took when they were made before the timetable:
  // kept, so that what follows is generated as before.
  bool TiragesDesAbsences() {
    for (std::uint32_t i = 0; i < t_.Absences; ++i) {
      a_.Moins(places_ * 30);
      a_.Moins(places_);
      a_.Parmi(b_.Professeurs);
      if (a_.UnSur(3)) a_.Parmi(b_.Professeurs);
    }
    return true;
  }

  // A sixth of the teachers are potential substitutes, with a few subjects
  // and a priority range (priority 1: with the hours it covers); a few
  // courses of two teachers are co-taught.
  bool Remplacants() {
    const std::int32_t ppj = WinPreference::InfosBaseCourante().PlacesParJour;
    const std::int32_t jours = WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours;
    if (ppj <= 1 || jours <= 0) return true;
    for (const std::uint32_t p : b_.Professeurs) {
      if (!r_.UnSur(6) || !WinProfesseur::AllerAuProfesseur(p)) continue;
      if (!WinProfesseur::ModifierRemplacantPotentielProfesseurCourant(true))
        return Refus("RemplacantPotentiel");
      remplacants_.push_back(p);
      for (std::uint32_t n = 1 + r_.Moins(3); n > 0; --n)
        WinRelationRemplacantMatiere::CreerRelation(p, r_.Parmi(b_.Matieres));
      const std::uint32_t jour = r_.Moins(static_cast<std::uint32_t>(jours));
      const std::uint32_t debut =
          jour * static_cast<std::uint32_t>(ppj) + r_.Moins(static_cast<std::uint32_t>(ppj - 1));
      const std::uint8_t genre = r_.UnSur(2) ? 3 : 4;
      if (!D::AjouterDisponibilite(D::GA_Professeur, p, genre, debut, debut + 1, Annee))
        return Refus("AjouterDisponibilite");
      // The priority-1 hours his range covers (no draw: the rest is as before).
      if (genre == 3) {
        const std::int32_t pph = std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
        if (!WinProfesseur::AllerAuProfesseur(p) ||
            !WinProfesseur::ModifierNombreHeuresP1ProfesseurCourant((2 + pph - 1) / pph))
          return Refus("NombreHeuresP1");
      }
    }
    std::uint32_t coEnseignes = 0;
    for (const std::uint32_t cours : b_.Cours) {
      if (coEnseignes >= t_.Absences / 10 + 1 || !C::AllerAuCours(cours)) continue;
      // Two teachers and nothing that co-teaching forbids.
      if (!C::EstCompatibleCoEnseignementCoursCourant(TypeDomaineHebdomadaire::Intervalle(1, 52)))
        continue;
      if (C::ModifierCoEnseignementCoursCourant(true)) ++coEnseignes;
    }
    return true;
  }

  // Absences as the grid makes them: a day or a half-day of a worked day of
  // the year's first thirty weeks, never over another absence of the
  // teacher; a third of them decided occurrence by occurrence (a
  // substitute, supervised study or a cancellation), the places around the
  // occurrences left with nothing decided.
  bool Absences() {
    if (!WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie")) return Refus("Maladie");
    const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    const std::int32_t ppj = infos.PlacesParJour;
    const std::int32_t jours = WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours;
    if (ppj <= 0 || jours <= 0) return true;
    const std::int32_t e = infos.DemiPension.DebutDemiPension, f = infos.DemiPension.FinDemiPension;
    const std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
    // The further absences of a whole year draw from their own sequence, so
    // that the bases without them are generated as before.
    TAleatoire autres(0xAB5E2026ull + t_.AbsencesDeLAnnee);
    for (std::uint32_t i = 0; i < t_.Absences + t_.AbsencesDeLAnnee; ++i) {
      TAleatoire& r = i < t_.Absences ? r_ : autres;
      const std::uint32_t semaines = i < t_.Absences ? 30 : 36;
      const std::uint32_t professeur = r.Parmi(b_.Professeurs);
      const int semaine = 1 + static_cast<int>(r.Moins(semaines));
      const int rang = static_cast<int>(r.Moins(static_cast<std::uint32_t>(jours)));
      const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, rang);
      const std::int32_t jour = (semaine - 1) * 7 + indice;
      if (indice >= 7 || WinJourFerie::EstJourFerie(infos.DateDebutAnnee + jour)) continue;
      std::int32_t premiere = 0, derniere = ppj - 1;
      const std::uint32_t moitie = r.Moins(3);
      if (moitie == 1 && e > 0) derniere = e - 1;
      if (moitie == 2 && f > 0 && f < ppj) premiere = f;
      const std::int32_t debut = jour * ppj + premiere, fin = jour * ppj + derniere;
      if (WinAbsence::ParcourirAbsencesDuProfesseur(professeur, [&] {
            const TAbsence& a = *WinAbsence::Unite().Tampon();
            return a.PlaceDebut <= fin && a.PlaceFin >= debut;
          }))
        continue;
      // The occurrences of the teacher's courses within the places.
      std::vector<std::pair<std::int32_t, std::int32_t>> occurrences;
      if (r.UnSur(3)) {
        TypeDomaineHebdomadaire w{};
        w.Inclure(semaine);
        L::ParcourirCoursDeRessource(
            0, professeur, 0,
            [&](void*) {
              const TCours& c = *C::Unite().Tampon();
              if (!C::EstPlace(c.Etat) || !c.DomaineCours.Contient(semaine)) return false;
              const std::int32_t p = C::PlaceCoursCourant();
              if (p / ppj != rang) return false;
              const std::int32_t a = std::max(p % ppj, premiere);
              const std::int32_t b = std::min(p % ppj + c.Duree - 1, derniere);
              if (a <= b) occurrences.emplace_back(jour * ppj + a, jour * ppj + b);
              return false;
            },
            nullptr, false, false, false, w);
        std::sort(occurrences.begin(), occurrences.end());
      }
      const auto creer = [&](std::int32_t d, std::int32_t f2, std::int32_t decision) {
        if (d > f2) return;
        if (WinAbsence::CreerAbsence(d, f2, motif, professeur, decision, matiere))
          b_.Absences.push_back(WinAbsence::Unite().NumeroCourant());
      };
      std::int32_t suivante = debut;
      for (const auto& [d, f2] : occurrences) {
        if (d < suivante) continue;
        std::int32_t decision = -1 - static_cast<std::int32_t>(r.Moins(2));
        if (!remplacants_.empty() && r.UnSur(2)) {
          const std::uint32_t remplacant = r.Parmi(remplacants_);
          if (remplacant != professeur) decision = static_cast<std::int32_t>(remplacant);
        }
        creer(suivante, d - 1, 0);
        creer(d, f2, decision);
        suivante = f2 + 1;
      }
      creer(suivante, fin, 0);
    }
    return true;
  }

  // Families of subjects, teachers and students, two sub-families each, a
  // few elements in each.
  bool Familles() {
    struct TGenre {
      std::uint8_t Genre;
      const char* Nom;
      const std::vector<std::uint32_t>* Elements;
    };
    for (const TGenre& g : {TGenre{WinFamille::FamMatiere, "Pôles", &b_.Matieres},
                            TGenre{WinFamille::FamProfesseur, "Équipes", &b_.Professeurs},
                            TGenre{WinFamille::FamEleve, "Options", &b_.Eleves}}) {
      if (g.Elements->empty()) continue;
      const std::uint32_t f = Cree(WinFamille::CreerFamille(g.Nom, g.Genre), WinFamille::Unite());
      if (!f) return Refus("CreerFamille");
      for (const char* nom : {"Premier", "Second"}) {
        const std::uint32_t s =
            Cree(WinSousFamille::CreerSousFamille(nom, f), WinSousFamille::Unite());
        if (!s) return Refus("CreerSousFamille");
        b_.SousFamilles.push_back(s);
        for (std::uint32_t k = 0; k < 6; ++k)
          // An element placed twice in a sub-family is refused: not an error.
          WinRelationFamille::CreerRelationFamille(s, a_.Parmi(*g.Elements));
      }
    }
    return true;
  }

  // The times of the places of a day (from 8:00, a place every 60 / places
  // per hour minutes, shown at every full hour), as the hours page gives a
  // new base, when the base has none.
  void HorairesDuJour() {
    WinOuverture::TDonneesBase& d =
        WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
    if (d.Horaires1.empty() || g.PlacesParHeure <= 0) return;
    for (const THorairePlace& h : d.Horaires1)
      if (!h.Heure.vue().empty()) return;
    const int pas = 60 / g.PlacesParHeure;
    const auto heure = [](int minutes) {
      char texte[8];
      std::snprintf(texte, sizeof texte, "%02dh%02d", (minutes / 60) % 24, minutes % 60);
      return std::string(texte);
    };
    for (std::size_t k = 0; k < d.Horaires1.size(); ++k) {
      const int i = static_cast<int>(k);
      d.Horaires1[k].Heure = heure(8 * 60 + i * pas);
      d.Horaires1[k].AfficheEcran = d.Horaires1[k].AfficheImpression = i % g.PlacesParHeure == 0;
      if (k < d.Horaires2.size()) {
        d.Horaires2[k].Heure = heure(8 * 60 + (i + 1) * pas);
        d.Horaires2[k].AfficheEcran = d.Horaires2[k].AfficheImpression =
            (i + 1) % g.PlacesParHeure == 0;
      }
    }
  }

  // ---- Placing the courses where their resources are free

  // The weeks of a set as bits 1 to 52.
  static std::uint64_t Masque(const TypeDomaineHebdomadaire& semaines) {
    std::uint64_t m = 0;
    for (int w = 1; w <= 52; ++w)
      if (semaines.Contient(w)) m |= std::uint64_t{1} << w;
    return m;
  }
  static std::uint8_t GenreRessourceDe(std::uint8_t genreArticle) {
    return genreArticle == D::GA_Classe  ? L::Classe
           : genreArticle == D::GA_Salle ? L::Salle
                                         : L::Professeur;
  }
  static std::uint64_t Cle(std::uint8_t genre, std::uint32_t numero) {
    return std::uint64_t{genre} << 32 | numero;
  }
  // The weeks each place of a resource is taken, by place of the week.
  std::vector<std::uint64_t>& Occupation(std::uint64_t cle) {
    std::vector<std::uint64_t>& o = occupations_[cle];
    if (o.empty()) o.assign(places_, 0);
    return o;
  }
  // What a link of a course must find free, and what it then takes: a class
  // with its parts; a part with its class and the parts of its class in
  // another partition (they share students); the others themselves.
  void Cles(std::uint8_t genre, std::uint32_t numero, std::vector<std::uint64_t>& libres,
            std::vector<std::uint64_t>& prises) {
    const std::uint64_t propre = Cle(genre, numero);
    libres.push_back(propre);
    prises.push_back(propre);
    if (genre == L::Classe) {
      for (const std::uint32_t partie : partiesDe_[numero])
        libres.push_back(Cle(L::PartieDeClasse, partie));
    } else if (genre == L::PartieDeClasse) {
      const std::uint32_t classe = classeDe_[numero];
      libres.push_back(Cle(L::Classe, classe));
      for (const std::uint32_t autre : partiesDe_[classe])
        if (partitionDe_[autre] != partitionDe_[numero])
          libres.push_back(Cle(L::PartieDeClasse, autre));
    }
  }

  // Next year's services: each class its subjects in turn, a teacher for
  // most, an hour or more in whole class and sometimes an hour split; one
  // father in eight has two sons (its groups) and no course of its own; then
  // pairs of leaf services of one subject in two classes are aligned, with
  // the teacher of the first. Drawn from a generator of their own, so that
  // the records made before stay as they were.
  bool ServicesPrevisionnels() {
    namespace SP = WinServicePrevisionnel;
    namespace CP = WinCoursPrevisionnel;
    if (t_.ServicesPrevisionnels == 0 || b_.Classes.empty() || b_.Matieres.empty()) return true;
    TAleatoire a(a_.Suivant() ^ 0xF0CA57ull);
    const auto service = [&](std::uint32_t classe, std::uint32_t matiere, std::uint32_t minutes,
                             std::uint32_t dedoublees) -> std::uint32_t {
      TServicePrevisionnel& s = *SP::Unite().Tampon();
      SP::InitialiserServicePrevisionnel(s);
      s.Classe = classe;
      s.Matiere = matiere;
      s.Professeur = a.UnSur(4) || b_.Professeurs.empty() ? 0 : a.Parmi(b_.Professeurs);
      s.DureeClasse = minutes;
      s.DureeDedoublee = dedoublees;
      s.NombreDeGroupes = dedoublees ? 2 : 1;
      s.Effectif = static_cast<std::int32_t>(24 + a.Moins(12));
      s.ModaliteDElection = static_cast<std::uint8_t>(a.UnSur(6) ? 3 : 2);
      if (!SP::InsererServicePrevisionnelCourant()) return 0;
      const std::uint32_t n = SP::Unite().NumeroCourant();
      CP::CreerCoursPrevisionnelDuService(n, 0);
      return n;
    };
    // The leaf fathers of each subject, by class, for the alignments.
    std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> feuilles;
    const auto classes = static_cast<std::uint32_t>(b_.Classes.size());
    const auto matieres = static_cast<std::uint32_t>(b_.Matieres.size());
    for (std::uint32_t i = 0; i < t_.ServicesPrevisionnels; ++i) {
      const std::uint32_t classe = b_.Classes[i % classes];
      const std::uint32_t matiere = b_.Matieres[(i / classes + i % classes) % matieres];
      const std::uint32_t pere =
          service(classe, matiere, 60 * (1 + a.Moins(4)), a.UnSur(4) ? 60 : 0);
      if (!pere) return Refus("InsererServicePrevisionnelCourant");
      if (!a.UnSur(8)) {
        feuilles[matiere].emplace_back(classe, pere);
        continue;
      }
      for (int k = 0; k < 2; ++k) {
        const std::uint32_t fils = service(classe, matiere, 60, 0);
        if (!fils ||
            !WinRelationServicesPrevisionnels::CreerRelationServicesPrevisionnels(pere, fils))
          return Refus("CreerRelationServicesPrevisionnels");
      }
      // The father counts its sons (the forecast screens keep that count)
      // and its groups' courses stand for its own.
      if (!SP::AllerAuServicePrevisionnel(pere)) return Refus("AllerAuServicePrevisionnel");
      SP::Unite().Tampon()->NombreDeFils = 2;
      Xi::Modifier(SP::Unite().Handle());
      CP::ParcourirCoursPrevisionnelsDuService(pere, [] {
        CP::SupprimerCoursPrevisionnelCourant(false);
        return false;
      });
    }
    std::uint32_t alignements = 0;
    // A pair of each subject in turn, then a second pair of each...
    bool encore = true;
    for (std::size_t k = 0; encore && alignements < t_.AlignementsPrevisionnels; k += 2) {
      encore = false;
      for (auto& [matiere, liste] : feuilles) {
        if (k + 1 >= liste.size() || alignements >= t_.AlignementsPrevisionnels) continue;
        encore = true;
        if (liste[k].first == liste[k + 1].first) continue;
        const std::uint32_t s1 = liste[k].second, s2 = liste[k + 1].second;
        const std::uint32_t niveau = WinClasse::Unite().Valeur(liste[k].first, &TClasse::Niveau);
        if (!WinAlignementPrevisionnel::CreerAlignementPrevisionnel(
                matiere, WinAlignementPrevisionnel::ChoisirCouleurAlignementPrevisionnel(niveau)))
          return Refus("CreerAlignementPrevisionnel");
        const std::uint32_t alignement = WinAlignementPrevisionnel::Unite().NumeroCourant();
        if (!WinAlignementMatierePrevisionnel::CreerAlignementMatierePrevisionnel(matiere,
                                                                                  alignement))
          return Refus("CreerAlignementMatierePrevisionnel");
        const std::uint32_t sujet = WinAlignementMatierePrevisionnel::Unite().NumeroCourant();
        for (const std::uint32_t s : {s1, s2}) {
          CP::ParcourirCoursPrevisionnelsDuService(s, [] {
            CP::SupprimerCoursPrevisionnelCourant(false);
            return false;
          });
          if (!SP::AllerAuServicePrevisionnel(s) ||
              !SP::ModifierAlignementMatiereServicePrevisionnelCourant(sujet))
            return Refus("ModifierAlignementMatiereServicePrevisionnelCourant");
        }
        if (!CP::CreerCoursPrevisionnelDuService(s1, alignement))
          return Refus("CreerCoursPrevisionnelDuService");
        const std::uint32_t professeur =
            WinServicePrevisionnel::Unite().Valeur(s1, &TServicePrevisionnel::Professeur);
        if (professeur)
          WinRelationAlignementMatiere::CreerRelationAlignementMatiere(professeur, sujet);
        ++alignements;
      }
    }
    return true;
  }

  // Next year's formations, each of a level in turn: its subjects from a
  // place of its own in the subjects' list, an hour or more in whole class,
  // one in four with a split hour, one in seven a reduced hour only, the
  // last an option; its first subject a mother with two daughters. The
  // classes are shared among the formations in turn, one in ten left for
  // the user to link; each linked class gets its services. Drawn from a
  // generator of their own, after every other record.
  bool Formations() {
    namespace RM = WinRelationMatiereMEF;
    if (t_.Formations == 0 || b_.Classes.empty() || b_.Matieres.empty()) return true;
    TAleatoire a(a_.Suivant() ^ 0xF0E3ull);
    std::vector<std::uint32_t> niveaux;
    WinNiveau::ParcourirNiveaux(0, [&] {
      niveaux.push_back(WinNiveau::Unite().NumeroCourant());
      return false;
    });
    const auto matieres = static_cast<std::uint32_t>(b_.Matieres.size());
    const std::uint32_t relations = std::min(t_.RelationsParFormation, matieres);
    std::vector<std::uint32_t> mefs;
    for (std::uint32_t f = 0; f < t_.Formations; ++f) {
      char code[16], libelle[16], libelleLong[24];
      std::snprintf(code, sizeof code, "%u", 20010u + f * 10u);
      std::snprintf(libelle, sizeof libelle, "MEF%u", f + 1);
      std::snprintf(libelleLong, sizeof libelleLong, "Formation %u", f + 1);
      if (!WinMEF::CreerMEF(code, "001", libelle, libelleLong, false)) return Refus("CreerMEF");
      const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
      if (!niveaux.empty() && !WinMEF::ModifierNiveauMEFCourant(niveaux[f % niveaux.size()]))
        return Refus("ModifierNiveauMEFCourant");
      mefs.push_back(mef);
      // Next year's headcounts, without a draw: 150 to 210 students, classes
      // of 30 or 28, an option taken by a third, reduced groups of 16.
      const std::uint32_t effectif = 150u + 30u * (f % 3u);
      WinMEF::Unite().Tampon()->EffectifMEF = static_cast<std::int32_t>(effectif);
      WinMEF::Unite().Tampon()->EffectifParClasse = f % 2u ? 28 : 30;
      if (!Xi::Modifier(WinMEF::Unite().Handle())) return Refus("Modifier MEF");
      for (std::uint32_t j = 0; j < relations; ++j) {
        const std::uint32_t matiere = b_.Matieres[(f * 3 + j) % matieres];
        if (!RM::CreerRelationMatiereMEF(0, matiere, mef, false))
          return Refus("CreerRelationMatiereMEF");
        TRelationMatiereMEF& r = *RM::Unite().Tampon();
        const bool reduite = j % 7 == 6;
        r.DureeClasseEtablissement = reduite ? 0 : 60 * (1 + a.Moins(3));
        r.DureeDedoubleeEtablissement = !reduite && a.UnSur(4) ? 60 : 0;
        r.DureeReduiteEtablissement = reduite ? 60 : 0;
        r.DureeMinimum = r.DureeMaximum =
            r.DureeClasseEtablissement + r.DureeDedoubleeEtablissement + r.DureeReduiteEtablissement;
        r.DureeDedoublee = r.DureeDedoubleeEtablissement;
        r.ModaliteDElection = static_cast<std::uint8_t>(j + 1 == relations ? 3 : 2);
        r.Effectif = j + 1 == relations ? effectif / 3u : effectif;
        r.EffectifParGroupe = 16;
        if (!Xi::Modifier(RM::Unite().Handle())) return Refus("Modifier RelationMatiereMEF");
        if (j == 0)
          for (int k = 0; k < 2; ++k)
            if (!RM::AllerALaRelationMatiereMEF(RM::Unite().NumeroCourant()) ||
                !RM::CreerFilleRelationMatiereMEFCourante() ||
                !RM::AllerALaRelationMatiereMEF(RM::Unite().Tampon()->RelationMatiereMEF))
              return Refus("CreerFilleRelationMatiereMEFCourante");
      }
    }
    const auto classes = static_cast<std::uint32_t>(b_.Classes.size());
    for (std::uint32_t i = 0; i < classes; ++i) {
      if (i % 10 == 9) continue;
      const std::uint32_t mef = mefs[i * static_cast<std::uint32_t>(mefs.size()) / classes];
      if (!WinRelationClasseMEF::CreerRelationClasseMEF(b_.Classes[i], mef))
        return Refus("CreerRelationClasseMEF");
      WinServicePrev::ReconstruireServicesDeLaClassePourLeMEF(mef, b_.Classes[i]);
    }
    // Next year's structures of each level, from the formations' relations.
    WinStructurePRV::CreerStructuresPRV();
    return ClassesPrev(mefs) && MoyensPrevisionnels(b_.Professeurs, &Erreur);
  }

  // Next year's planned classes after this year's, without a draw: each of
  // a formation in turn with 20 to 29 students, one in three with 4 to 8
  // more of the next formation.
  bool ClassesPrev(const std::vector<std::uint32_t>& mefs) {
    if (mefs.empty()) return true;
    const auto n = static_cast<std::uint32_t>(mefs.size());
    for (std::uint32_t i = 0; i < t_.ClassesPrev && i < b_.Classes.size(); ++i) {
      if (!WinClassePrev::CreerClassePrev(WinClasse::NomClasse(b_.Classes[i])))
        return Refus("CreerClassePrev");
      const std::uint32_t classe = WinClassePrev::Unite().NumeroCourant();
      // At the level of its formation, so that next year's needs of a
      // level count it.
      if (const std::uint32_t niveau = WinMEF::NiveauMEF(mefs[i % n]);
          niveau != 0 && !WinClassePrev::ModifierNiveauClassePrev(classe, niveau))
        return Refus("ModifierNiveauClassePrev");
      if (!WinRelationClassePrevMef::CreerRelationClassePrevMef(
              classe, mefs[i % n], static_cast<std::int32_t>(20 + i % 10)))
        return Refus("CreerRelationClassePrevMef");
      if (i % 3 == 2 && n > 1 &&
          !WinRelationClassePrevMef::CreerRelationClassePrevMef(
              classe, mefs[(i + 1) % n], static_cast<std::int32_t>(4 + i % 5)))
        return Refus("CreerRelationClassePrevMef");
    }
    return true;
  }

  // Most courses placed, each at the first place of a day, from one drawn at
  // random, where every resource of its links is free over the weeks it
  // takes; a course of a fortnight on its week A or B; some imposed or
  // always placed. One course in eight stays off the grid. The placements
  // draw from a random sequence of their own, so that the rest of the base
  // is the same with or without them.
  //
  // What is free is kept here, place by place and week by week, at least as
  // strictly as the program's test of free resources
  // (WinRessourceLibre::RessourcesLibresCoursCourant, which the generator's
  // tests run on every course placed): asking it of every draw would make
  // every generated base several times slower.
  bool Placements() {
    const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
    const std::int32_t ppj = g.PlacesParJour, jours = g.NombreJours;
    if (ppj <= 0 || jours <= 0) return true;
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    for (const std::uint32_t cours : b_.Cours) {
      if (p_.UnSur(8) || !C::AllerAuCours(cours)) continue;
      const TCours c = *C::Unite().Tampon();
      if (c.Duree <= 0 || c.Duree > ppj) continue;
      std::uint8_t semaine = c.Periode;
      if (semaine == WinFrequence::SemaineQ)
        semaine = p_.UnSur(2) ? WinFrequence::SemaineA : WinFrequence::SemaineB;
      const TypeDomaineHebdomadaire semaines =
          c.DomainePotentiel * (semaine == WinFrequence::SemaineA   ? infos.SemainesQ1
                                : semaine == WinFrequence::SemaineB ? infos.SemainesQ2
                                                                    : Annee);
      if (semaines.Vide()) continue;
      std::vector<std::pair<std::vector<std::uint64_t>, std::uint64_t>> libres;
      std::vector<std::pair<std::uint64_t, std::uint64_t>> prises;
      for (const TLien& l : liens_[cours]) {
        std::vector<std::uint64_t> cles, propres;
        Cles(l.Genre, l.Ressource, cles, propres);
        const std::uint64_t masque = l.Semaines & Masque(semaines);
        libres.push_back({cles, masque});
        for (const std::uint64_t cle : propres) prises.push_back({cle, masque});
      }
      // The places of the days where the course fits, from one drawn at
      // random: the first free one.
      const std::uint32_t debuts = static_cast<std::uint32_t>(ppj - c.Duree + 1);
      const std::uint32_t candidats = static_cast<std::uint32_t>(jours) * debuts;
      const std::uint32_t premier = p_.Moins(candidats);
      // A step of 7 places spreads the courses over the days (every
      // candidate is reached when 7 does not divide their number).
      const std::uint32_t pas = candidats % 7 != 0 ? 7 : 1;
      for (std::uint32_t k = 0; k < candidats; ++k) {
        const std::uint32_t candidat = (premier + k * pas) % candidats;
        const auto place = static_cast<std::int32_t>(
            candidat / debuts * static_cast<std::uint32_t>(ppj) + candidat % debuts);
        // Never in a half-day the school does not work: no resource of the
        // course can be there, and nothing would say so.
        bool libre = true;
        for (std::int32_t i = place; i < place + c.Duree && libre; ++i)
          libre = !DemiJourneeFermee(infos, ppj, i);
        for (const auto& [cles, masque] : libres)
          for (const std::uint64_t cle : cles)
            for (std::int32_t i = place; i < place + c.Duree && libre; ++i)
              libre = (Occupation(cle)[static_cast<std::size_t>(i)] & masque) == 0;
        if (!libre) continue;
        const std::uint8_t etat = p_.UnSur(10)   ? C::Impose
                                  : p_.UnSur(20) ? C::ToujoursPose
                                                 : C::Pose;
        C::PlacerCoursCourant(etat, c.EstExtrait, Annee, semaine, place);
        for (const auto& [cle, masque] : prises)
          for (std::int32_t i = place; i < place + c.Duree; ++i)
            Occupation(cle)[static_cast<std::size_t>(i)] |= masque;
        ++b_.Places;
        break;
      }
    }
    return true;
  }

  // Whether a place of the week lies in a half-day the school does not
  // work (the morning before the lunch range, the afternoon from its end).
  // A base whose midday break is not set yet (its day without times) has no
  // half-days to tell apart: nothing is closed for the generation.
  static bool DemiJourneeFermee(const TypeInfosBase& infos, std::int32_t ppj, std::int32_t place) {
    const std::int32_t jour = place / ppj, s = place % ppj;
    if (jour < 0 || jour >= 8 ||
        infos.DemiPension.DebutDemiPension >= infos.DemiPension.FinDemiPension)
      return false;
    const bool matin = infos.MatinsNonTravailles[jour] != 0;
    const bool apresMidi = infos.ApresMidisNonTravailles[jour] != 0;
    return (matin && apresMidi) || (matin && s < infos.DemiPension.DebutDemiPension) ||
           (apresMidi && s >= infos.DemiPension.FinDemiPension);
  }

  struct TLien {
    std::uint8_t Genre;
    std::uint32_t Ressource;
    std::uint64_t Semaines;
  };
  std::map<std::uint32_t, std::vector<TLien>> liens_;
  std::map<std::uint64_t, std::vector<std::uint64_t>> occupations_;
  std::map<std::uint32_t, std::uint32_t> partitionDe_;
  std::map<std::uint32_t, std::vector<std::uint32_t>> partiesDe_;

  TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  TAleatoire a_;
  TAleatoire p_;
  // The draws of the substitutes and the absences, made after the timetable.
  TAleatoire r_;
  std::vector<std::uint32_t> remplacants_;
  std::map<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>> composantes_;
  std::map<std::uint32_t, std::uint32_t> classeDe_;  // the class of each part
  // What the courses and unavailabilities of each teacher, class and room
  // take of its week, in halves of a place (kept with a share only).
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> charges_;
  const TTaille& t_;
  TBaseGeneree& b_;
  std::uint32_t places_ = 40;
};

}  // namespace

bool Generer(std::uint64_t graine, const TTaille& taille, TBaseGeneree& base, std::string* erreur) {
  TGeneration g(graine, taille, base);
  const bool ok = g.Faire();
  if (!ok && erreur) *erreur = g.Erreur;
  return ok;
}

bool CompleterNouveauCours(std::int32_t duree, std::uint32_t calendrier) {
  if (calendrier == 0)
    if (const auto calendriers = WinCalendrier::CalendriersParRang(); !calendriers.empty())
      calendrier = calendriers.front();
  // A group identifier of its own: the copies a split makes of it share it,
  // and only they are compacted together.
  C::NouvelIdentifiantCoursCourant();
  if (!C::ModifierDureeCoursCourant(duree) ||
      (calendrier != 0 && !C::ModifierCalendrierCoursCourant(calendrier)) ||
      !C::ModifierDomainePotentielCoursCourant(WinPeriode::PeriodesEntieres(
          WinPreference::InfosBaseCourante().SemainesAnnee, calendrier)))
    return false;
  // Off the grid: the placement writes these fields into the record itself.
  // A course not given a fortnight is of every week.
  TCours& c = *C::Unite().Tampon();
  if (c.Periode != WinFrequence::SemaineQ) c.Periode = WinFrequence::SemaineAB;
  // As the course window makes a course: either half of the fortnight
  // allowed, and within the weeks shown.
  c.ChoixSemaine = 3;
  c.DansDomaine = true;
  c.Etat = C::NonPlace;
  c.Place = C::PlaceNonPlace();
  c.DomaineCours = TypeDomaineHebdomadaire{};
  return Xi::Modifier(C::Unite().Handle());
}

bool CoursAPlusieursProfesseurs(const TBaseGeneree& base, std::uint32_t nombre) {
  if (base.Classes.empty() || base.Professeurs.size() < 3 || base.Matieres.empty()) return true;
  struct TModele {
    std::uint8_t Mode;
    std::uint32_t Professeurs;
    std::int32_t Duree;
  };
  static constexpr TModele Modeles[] = {{1, 2, 1}, {2, 3, 3}, {3, 2, 1}, {7, 1, 2}};
  for (std::uint32_t i = 0; i < nombre; ++i) {
    const TModele& m = Modeles[i % std::size(Modeles)];
    if (!C::CreerCours(C::Enseignement, base.Matieres[i % base.Matieres.size()],
                       WinPonderation::NumeroPonderationParDefaut()) ||
        !CompleterNouveauCours(m.Duree))
      return false;
    const std::uint32_t cours = C::Unite().NumeroCourant();
    const TypeDomaineHebdomadaire semaines = C::Unite().Tampon()->DomainePotentiel;
    C::Unite().Tampon()->ModeRepartition = m.Mode;
    C::Unite().Tampon()->EstExtrait = true;
    if (!Xi::Modifier(C::Unite().Handle())) return false;
    if (!L::CreerRelation(cours, base.Classes[i % base.Classes.size()], L::Classe, semaines))
      return false;
    for (std::uint32_t p = 0; p < m.Professeurs; ++p)
      if (!L::CreerRelation(cours, base.Professeurs[(3 * i + p) % base.Professeurs.size()],
                            L::Professeur, semaines))
        return false;
  }
  return true;
}

bool CoursComplexes(const TBaseGeneree& base, std::uint32_t nombre) {
  if (base.Classes.empty() || base.Professeurs.size() < 3 || base.Matieres.empty()) return true;
  const auto cours = [](std::uint32_t matiere, std::int32_t duree) -> std::uint32_t {
    if (!C::CreerCours(C::Enseignement, matiere, WinPonderation::NumeroPonderationParDefaut()) ||
        !CompleterNouveauCours(duree))
      return 0;
    return C::Unite().NumeroCourant();
  };
  for (std::uint32_t i = 0; i < nombre; ++i) {
    const std::uint32_t matiere = base.Matieres[(i + 3) % base.Matieres.size()];
    const std::uint32_t classe = base.Classes[(i + 8) % base.Classes.size()];
    const std::uint32_t salle = base.Salles.empty() ? 0 : base.Salles[(i + 1) % base.Salles.size()];
    std::uint32_t profs[3];
    for (std::uint32_t p = 0; p < 3; ++p)
      profs[p] = base.Professeurs[(3 * (i + 8) + p) % base.Professeurs.size()];
    const std::uint32_t pere = cours(matiere, 4);
    if (pere == 0) return false;
    const TypeDomaineHebdomadaire semaines = C::Unite().Tampon()->DomainePotentiel;
    if (!L::CreerRelation(pere, classe, L::Classe, semaines)) return false;
    for (std::uint32_t p : profs)
      if (!L::CreerRelation(pere, p, L::Professeur, semaines)) return false;
    if (salle != 0 && !L::CreerRelation(pere, salle, L::Salle, semaines)) return false;
    struct TSeance {
      std::uint32_t Professeur;
      std::int32_t Place;
      std::uint8_t Periode;
      bool AvecClasse, AvecSalle;
    };
    const TSeance seances[] = {{profs[0], 0, WinFrequence::SemaineAB, true, true},
                               {profs[1], 2, WinFrequence::SemaineAB, true, false},
                               {profs[2], 0, WinFrequence::SemaineB, false, false}};
    for (const TSeance& t : seances) {
      const std::uint32_t fils = cours(matiere, 2);
      if (fils == 0 || !L::CreerRelation(fils, t.Professeur, L::Professeur, semaines) ||
          (t.AvecClasse && !L::CreerRelation(fils, classe, L::Classe, semaines)) ||
          (t.AvecSalle && salle != 0 && !L::CreerRelation(fils, salle, L::Salle, semaines)) ||
          !WinRelationCours::CreerRelationCours(pere, fils) || !C::AllerAuCours(fils))
        return false;
      TCours& c = *C::Unite().Tampon();
      c.Parente = C::CoursFils;
      c.CoursPere = pere;
      c.Place = t.Place;
      c.Periode = t.Periode;
      c.EstExtrait = true;
      if (!Xi::Modifier(C::Unite().Handle())) return false;
    }
    if (!C::AllerAuCours(pere)) return false;
    TCours& c = *C::Unite().Tampon();
    c.Parente = C::CoursPereDeFils;
    c.ModeRepartition = 5;  // personalised
    c.EstExtrait = true;
    if (!Xi::Modifier(C::Unite().Handle())) return false;
  }
  return true;
}

namespace {

// A subject of a collège formation: its rank in the named subjects, its
// weekly minutes in whole class, split and reduced groups, and its place.
enum class TPlace : std::uint8_t { Commune, Mere, Fille, Option };
struct THeuresCollege {
  std::uint32_t Matiere, Classe, Dedoublee, Reduite;
  TPlace Place;
};
// The named subjects' ranks (Matieres above).
enum : std::uint32_t { FRA, MATHS, HG, ANG, ALL, ESP, SVT, PC, TECH, EPS, AP, MUS, LAT, EMC };
// The weekly hours of each level, from 6e to 3e: from 5e the second
// language is a mother (German) whose daughter is Spanish.
std::vector<THeuresCollege> HeuresDuNiveau(std::uint32_t rang) {
  const auto c = TPlace::Commune;
  std::vector<THeuresCollege> h = {
      {FRA, rang == 3 ? 240u : 270u, 0, rang == 0 ? 60u : 0u, c},
      {MATHS, rang == 0 ? 270u : 210u, 0, 0, c},
      {HG, rang == 3 ? 210u : 180u, 0, 0, c},
      {ANG, rang == 0 ? 240u : 180u, 0, 0, c},
      {SVT, 60, 60, 0, c},
      {PC, 60, 60, 0, c},
      {TECH, 60, 60, 0, c},
      {EPS, rang == 0 ? 240u : 180u, 0, 0, c},
      {AP, 60, 0, 0, c},
      {MUS, 60, 0, 0, c},
      {EMC, 30, 0, 0, c}};
  if (rang > 0) {
    h.push_back({ALL, 150, 0, 0, TPlace::Mere});
    h.push_back({ESP, 150, 0, 0, TPlace::Fille});
    h.push_back({LAT, rang == 1 ? 60u : 90u, 0, 0, TPlace::Option});
  }
  return h;
}

}  // namespace

bool AjouterFormations(const TBaseGeneree& base, std::string* erreur) {
  namespace RM = WinRelationMatiereMEF;
  const auto refus = [&](const char* routine) {
    if (erreur) *erreur = routine;
    return false;
  };
  // Each subject the discipline its teachers were given (that of its
  // record number's rank among the disciplines).
  std::vector<std::uint32_t> disciplines;
  for (const char* nom : {"L0100", "L0201", "L0422", "L1000", "L1300", "L1500", "L1600"})
    if (WinDiscipline::AllerALaDisciplineDeNom(nom))
      disciplines.push_back(WinDiscipline::Unite().NumeroCourant());
  if (!disciplines.empty())
    for (const std::uint32_t m : base.Matieres) {
      const std::uint32_t d = disciplines[m % disciplines.size()];
      if (WinMatiere::DisciplineMatiere(m) != d &&
          (!WinMatiere::Unite().AllerA(m) || !WinMatiere::ModifierDisciplineMatiereCourante(d)))
        return refus("ModifierDisciplineMatiereCourante");
    }
  // The classes by level, from 6e to 3e (their names' first figure).
  std::map<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> classesDe;
  std::map<std::uint32_t, std::uint32_t> niveauDe;
  for (const std::uint32_t c : base.Classes) {
    const std::uint32_t niveau = WinClasse::Unite().Valeur(c, &TClasse::Niveau);
    const std::string nom = WinClasse::NomClasse(c);
    if (niveau == 0 || nom.empty() || nom[0] < '3' || nom[0] > '6') continue;
    const auto chiffre = static_cast<std::uint32_t>(nom[0] - '0');
    classesDe[chiffre].push_back(c);
    niveauDe[chiffre] = niveau;
  }
  const auto matiere = [&](std::uint32_t rang) -> std::uint32_t {
    return rang < base.Matieres.size() ? base.Matieres[rang] : 0;
  };
  static const char* const Codes[] = {"10010", "10110", "10210", "10310"};
  static const std::int32_t Manque[] = {0, 3, 4, 6};
  std::uint32_t rang = 0;
  for (const auto& [chiffre, classes] : classesDe) {
    const std::uint32_t r = std::min<std::uint32_t>(rang++, 3);
    const std::string libelle = std::to_string(chiffre) + "EME";
    const std::string libelleLong = std::to_string(chiffre) + "EME GENERALE";
    if (!WinMEF::CreerMEF(Codes[r], "001", libelle, libelleLong, false)) return refus("CreerMEF");
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    // Next year's students: classes of 28, a few places left.
    const std::int32_t effectif =
        28 * static_cast<std::int32_t>(classes.size()) - Manque[r];
    if (!WinMEF::ModifierNiveauMEFCourant(niveauDe[chiffre]) ||
        !WinMEF::ModifierEffectifParClasseMEFCourant(28) ||
        !WinMEF::ModifierEffectifMEFMEFCourant(effectif))
      return refus("ModifierMEF");
    std::uint32_t mere = 0;
    for (const THeuresCollege& h : HeuresDuNiveau(r)) {
      const std::uint32_t m = matiere(h.Matiere);
      if (m == 0) continue;
      if (!RM::CreerRelationMatiereMEF(h.Place == TPlace::Fille ? mere : 0, m, mef, false))
        return refus("CreerRelationMatiereMEF");
      const std::uint32_t relation = RM::Unite().NumeroCourant();
      TRelationMatiereMEF& x = *RM::Unite().Tampon();
      x.DureeClasseEtablissement = h.Classe;
      x.DureeDedoubleeEtablissement = h.Dedoublee;
      x.DureeReduiteEtablissement = h.Reduite;
      x.DureeMinimum = x.DureeMaximum = h.Classe + h.Dedoublee + h.Reduite;
      x.DureeDedoublee = h.Dedoublee;
      x.ModaliteDElection = h.Place == TPlace::Option ? 3 : 2;
      x.EffectifParGroupe = 16;
      const auto tous = static_cast<std::uint32_t>(effectif);
      x.Effectif = h.Place == TPlace::Option  ? tous / 5
                   : h.Place == TPlace::Mere  ? tous / 3
                   : h.Place == TPlace::Fille ? tous - tous / 3
                                              : tous;
      // The daughter keeps the discipline of its own subject.
      if (h.Place == TPlace::Fille) x.Discipline = WinMatiere::DisciplineMatiere(m);
      if (!Xi::Modifier(RM::Unite().Handle())) return refus("Modifier RelationMatiereMEF");
      if (h.Place != TPlace::Mere) continue;
      // German is the mother's first daughter, a copy of it.
      mere = relation;
      if (!RM::AllerALaRelationMatiereMEF(relation) || !RM::CreerFilleRelationMatiereMEFCourante())
        return refus("CreerFilleRelationMatiereMEFCourante");
    }
    for (const std::uint32_t c : classes) {
      if (!WinRelationClasseMEF::CreerRelationClasseMEF(c, mef))
        return refus("CreerRelationClasseMEF");
      WinServicePrev::ReconstruireServicesDeLaClassePourLeMEF(mef, c);
    }
    // Next year's classes after this year's, at their level.
    for (const std::uint32_t c : classes) {
      if (!WinClassePrev::CreerClassePrev(WinClasse::NomClasse(c))) return refus("CreerClassePrev");
      const std::uint32_t prev = WinClassePrev::Unite().NumeroCourant();
      if (!WinClassePrev::ModifierNiveauClassePrev(prev, niveauDe[chiffre]) ||
          !WinRelationClassePrevMef::CreerRelationClassePrevMef(
              prev, mef, effectif / static_cast<std::int32_t>(classes.size())))
        return refus("CreerRelationClassePrevMef");
    }
  }
  WinStructurePRV::CreerStructuresPRV();
  return MoyensPrevisionnels(base.Professeurs, erreur);
}

bool CompterStructuresPrevisionnelles(std::string* erreur) {
  namespace S = WinStructurePRV;
  std::vector<std::uint32_t> structures;
  S::Unite().Parcourir(0, [&structures] {
    if (S::Unite().Tampon()->Niveau != 0) structures.push_back(S::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : structures) {
    if (!S::Unite().AllerA(n)) continue;
    const TStructurePRV x = *S::Unite().Tampon();
    const std::uint32_t classes = WinClasse::NombreDeClassesDuNiveau(x.Niveau);
    // A setter refuses the value the structure holds already.
    const std::uint32_t groupes = x.GenreDuree == S::GenreDedoublee ? 2 * classes : classes;
    const bool ok = x.GenreDuree == S::GenreClasse
                        ? x.NombreClasses == classes ||
                              S::ModifierNombreClassesEtMettreAJourStructurePRVCourante(classes, nullptr)
                        : x.NombreGroupes == groupes || S::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(groupes);
    if (!ok) {
      if (erreur) *erreur = "ModifierNombreStructurePRV";
      return false;
    }
  }
  return true;
}

std::vector<std::string> TablesIncorrectes() {
  std::vector<std::string> tables;
  for (TUniteTable* u : UniteTable::Unites())
    if (!u->Brute() && u->Handle() && !u->VerifierTable(false, false)) tables.push_back(u->Nom());
  return tables;
}

void SemainesDeLAnnee(bool semainesAB) {
  // A new base holds no weeks of the year until its parameters are set:
  // those of its school year, as the program's year settings give them.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  if (infos.SemainesAnnee.Vide()) infos.SemainesAnnee = WinDomaine::SemainesAnneeScolaire();
  const TypeDomaineHebdomadaire annee = infos.SemainesAnnee;
  // The weeks A and B: the weeks of the year that are not holidays,
  // alternately, as a new base has them (or all A).
  if (infos.SemainesQ1.Vide() && infos.SemainesQ2.Vide()) {
    bool a = true;
    for (int w = 1; w <= 52; ++w) {
      if (!annee.Contient(w) || infos.SemainesFeriees.Contient(w)) continue;
      (a ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
      a = !a || !semainesAB;
    }
  }
  // The weeks the periods are rounded to, as reading the base sets them.
  WinDomaine::CalculerSemainesDeLAnnee();
}

bool College(TBaseGeneree& base, std::uint32_t cours, bool horsGrille, std::string* erreur) {
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  NouvelleBase(0);
  TTaille t = College();
  t.Eleves = 0;
  t.Cours = cours;
  if (!Generer(7, t, base, erreur)) return false;
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  if (horsGrille)
    for (const std::uint32_t c : base.Cours) {
      if (!WinCours::AllerAuCours(c)) continue;
      const TCours& k = *WinCours::Unite().Tampon();
      if (WinCours::EstPlace(k.Etat))
        WinCours::PlacerCoursCourant(WinCours::NonPlace, true, WinDomaine::AnneeComplete,
                                     k.Periode, WinCours::PlaceNonPlace());
    }
  return true;
}

void LibererCollege() {
  LibererBase(0);
  WinBase::Services.DeclarerTables = nullptr;
  Version::VersionBase = TypeVersion{};
}

namespace {

// The first and last places in the day (from 0) of the teacher's first
// placed course on worked day `rang` of week `semaine`; first -1 when he has
// none. `occupe` tells whether one of his courses meets places a..b of it.
struct TJourneeProfesseur {
  std::int32_t Debut = -1, Fin = -1;
  std::vector<std::pair<std::int32_t, std::int32_t>> Cours;
  // The co-taught ones among them.
  std::vector<std::pair<std::int32_t, std::int32_t>> CoEnseignes;
  bool Occupe(std::int32_t a, std::int32_t b) const {
    return std::any_of(Cours.begin(), Cours.end(),
                       [&](const auto& c) { return c.first <= b && c.second >= a; });
  }
};

TJourneeProfesseur JourneeProfesseur(std::uint32_t professeur, int semaine, int rang,
                                     std::int32_t ppj) {
  TJourneeProfesseur j;
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  L::ParcourirCoursDeRessource(
      0, professeur, 0,
      [&](void*) {
        const TCours& c = *C::Unite().Tampon();
        if (!C::EstPlace(c.Etat) || !c.DomaineCours.Contient(semaine)) return false;
        const std::int32_t p = C::PlaceCoursCourant();
        if (p / ppj != rang) return false;
        j.Cours.emplace_back(p % ppj, p % ppj + c.Duree - 1);
        if (c.CoEnseignement) j.CoEnseignes.emplace_back(p % ppj, p % ppj + c.Duree - 1);
        return false;
      },
      nullptr, false, false, false, w);
  std::sort(j.Cours.begin(), j.Cours.end());
  std::sort(j.CoEnseignes.begin(), j.CoEnseignes.end());
  if (!j.Cours.empty()) std::tie(j.Debut, j.Fin) = j.Cours.front();
  return j;
}

bool AbsentEntre(std::uint32_t professeur, std::int32_t debut, std::int32_t fin) {
  return WinAbsence::ParcourirAbsencesDuProfesseur(professeur, [&] {
    const TAbsence& a = *WinAbsence::Unite().Tampon();
    return a.PlaceDebut <= fin && a.PlaceFin >= debut;
  });
}

// The teacher already replaces someone between the places.
bool RemplaceEntre(std::uint32_t professeur, std::int32_t debut, std::int32_t fin) {
  return WinAbsence::Unite().Parcourir(0, [&] {
    const TAbsence& a = *WinAbsence::Unite().Tampon();
    return a.Remplacant == professeur && a.PlaceDebut <= fin && a.PlaceFin >= debut;
  });
}

}  // namespace

bool DetailsEmploisDuTemps(const TBaseGeneree& base) {
  for (std::size_t i = 0; i < base.Professeurs.size(); i += 3) {
    const std::uint32_t p = base.Professeurs[i];
    if (!WinProfesseur::AllerAuProfesseur(p) ||
        !WinProfesseur::ModifierInfosProfesseurCourant("Infos " + WinProfesseur::NomProfesseur(p)))
      return false;
  }
  for (std::size_t i = 0; i < base.Classes.size(); i += 3) {
    const std::uint32_t c = base.Classes[i];
    if (!WinClasse::AllerALaClasse(c) ||
        !WinClasse::ModifierInfosClasseCourante("Infos " +
                                                WinClasse::Unite().Valeur(c, &TClasse::Nom)))
      return false;
  }
  return base.Salles.empty() || WinSalle::ModifierNombreDOccurencesSalle(base.Salles.front(), 3);
}

bool RemplacementsEtJourFerie(const TBaseGeneree& base, std::uint32_t nombre) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDateTime premier = std::floor(infos.DateDebutAnnee);
  const std::int32_t ppj = infos.PlacesParJour;
  const std::int32_t jours = WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours;
  if (ppj <= 0 || jours <= 0) return true;
  // The holiday: Armistice day when the school year has it on a worked day.
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(premier, annee, mois, jour);
  TDateTime ferie = EncodeDate(annee, 11, 11);
  const auto ouvre = [&](TDateTime d) {
    return d >= premier && d <= std::floor(infos.DateFinAnnee) &&
           WinJoursOuvres::EstJourCocheALaDate(infos.JoursOuvres, d);
  };
  if (!ouvre(ferie)) {
    ferie = premier + 70;
    while (DayOfWeek(ferie) != 2) ferie += 1;
  }
  if (!WinJourFerie::EstJourFerie(ferie) && !WinJourFerie::CreerJourFerie(ferie, ferie))
    return false;
  if (!WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie")) return false;
  const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
  const std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
  const std::size_t n = base.Professeurs.size();
  std::uint32_t faits = 0;
  // From week 5, a day after another, the teachers in turn.
  for (int k = 0; faits < nombre && k < 25 * jours; ++k) {
    const int semaine = 5 + k / jours, rang = k % jours;
    const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, rang);
    if (indice >= 7) continue;
    const std::int32_t numeroJour = (semaine - 1) * 7 + indice;
    if (WinJourFerie::EstJourFerie(premier + numeroJour)) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t absent = base.Professeurs[(static_cast<std::size_t>(k) * 7 + i) % n];
      const TJourneeProfesseur a = JourneeProfesseur(absent, semaine, rang, ppj);
      if (a.Debut < 0) continue;
      const std::int32_t debut = numeroJour * ppj + a.Debut, fin = numeroJour * ppj + a.Fin;
      if (AbsentEntre(absent, debut, fin)) continue;
      for (std::size_t r = 1; r < n; ++r) {
        const std::uint32_t remplacant = base.Professeurs[(i + r * 5) % n];
        if (remplacant == absent) continue;
        const TJourneeProfesseur s = JourneeProfesseur(remplacant, semaine, rang, ppj);
        // Free then, and his own first course later in the day.
        if (s.Debut <= a.Fin || s.Occupe(a.Debut, a.Fin) ||
            AbsentEntre(remplacant, numeroJour * ppj, numeroJour * ppj + ppj - 1))
          continue;
        if (!WinAbsence::CreerAbsence(debut, fin, motif, absent,
                                      static_cast<std::int32_t>(remplacant), matiere))
          return false;
        ++faits;
        break;
      }
      break;
    }
  }
  return true;
}

bool AbsencesDeLExemple(const TBaseGeneree& base, std::uint32_t nombre) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDateTime premier = std::floor(infos.DateDebutAnnee);
  const std::int32_t ppj = infos.PlacesParJour;
  const std::int32_t jours = WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours;
  const std::size_t n = base.Professeurs.size();
  if (ppj <= 0 || jours <= 0 || n < 2) return true;
  namespace M = WinMotifAbsence;
  if (!M::AllerAuMotifAbsenceDeLibelle("Maladie")) return false;
  const std::uint32_t maladie = M::Unite().NumeroCourant();
  const std::uint8_t statut = M::Unite().Tampon()->StatutMotif;
  // The first default reason of the other status, its own colour with it.
  std::uint32_t autreStatut = 0;
  for (int k = 1; k <= M::NombreMotifsParDefaut && autreStatut == 0; ++k)
    if (M::AllerAuMotifAbsenceDeLibelle(M::NomParDefaut(k)) &&
        M::Unite().Tampon()->StatutMotif != statut)
      autreStatut = M::Unite().NumeroCourant();
  if (autreStatut == 0) return false;
  const std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
  std::uint32_t creees = 0;
  // The reasons in turn, so that each status has replacements and
  // co-taught courses.
  const auto creer = [&](std::int32_t debut, std::int32_t fin, std::uint32_t absent,
                         std::int32_t decision) {
    return WinAbsence::CreerAbsence(debut, fin, creees++ % 2 ? autreStatut : maladie, absent,
                                    decision, matiere);
  };
  // The days of the walk: from week 12, after the replacements of the
  // course-start report, one worked day after another.
  const auto jourOuvre = [&](int k, int& semaine, int& rang, std::int32_t& numeroJour) {
    semaine = 12 + k / jours;
    rang = k % jours;
    const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, rang);
    numeroJour = (semaine - 1) * 7 + indice;
    return indice < 7 && !WinJourFerie::EstJourFerie(premier + numeroJour);
  };
  // The replacements, by the kind of the substitute's day: a priority-1 or
  // a priority-2 range given to him over the course's places, or none, on a
  // day he does not teach; on a day he teaches ("Etab"). The substitutes are
  // taken among the teachers with no range yet, so that none of theirs
  // changes the kind.
  enum { P1, P2, Etab, Autre, Genres };
  std::uint32_t faits[Genres] = {};
  const auto manque = [&](int g) { return faits[g] < nombre; };
  for (int k = 0; k < 20 * jours && (manque(P1) || manque(P2) || manque(Etab) || manque(Autre));
       ++k) {
    int semaine = 0, rang = 0;
    std::int32_t numeroJour = 0;
    if (!jourOuvre(k, semaine, rang, numeroJour)) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t absent = base.Professeurs[(static_cast<std::size_t>(k) * 11 + i) % n];
      const TJourneeProfesseur a = JourneeProfesseur(absent, semaine, rang, ppj);
      if (a.Debut < 0) continue;
      const std::int32_t debut = numeroJour * ppj + a.Debut, fin = numeroJour * ppj + a.Fin;
      if (AbsentEntre(absent, debut, fin)) continue;
      bool fait = false;
      // A few candidates a teacher: every one of them would make the walk
      // quadratic in the teachers, for a sample that needs a few of each kind.
      for (std::size_t r = 1; r < std::min<std::size_t>(n, 25) && !fait; ++r) {
        const std::uint32_t remplacant = base.Professeurs[(i + r * 3) % n];
        if (remplacant == absent || !WinProfesseur::AllerAuProfesseur(remplacant) ||
            WinProfesseur::Unite().Tampon()->RemplacantPotentiel)
          continue;
        const TJourneeProfesseur s = JourneeProfesseur(remplacant, semaine, rang, ppj);
        if (s.Occupe(a.Debut, a.Fin) ||
            AbsentEntre(remplacant, numeroJour * ppj, numeroJour * ppj + ppj - 1) ||
            RemplaceEntre(remplacant, debut, fin))
          continue;
        int genre = Genres;
        if (s.Debut >= 0)
          genre = manque(Etab) ? Etab : Genres;
        else
          for (const int g : {P1, P2, Autre})
            if (genre == Genres && manque(g)) genre = g;
        if (genre == Genres) continue;
        if (genre == P1 || genre == P2) {
          TypeDomaineHebdomadaire w{};
          w.Inclure(semaine);
          const std::uint32_t q = static_cast<std::uint32_t>(rang * ppj);
          if (!WinProfesseur::ModifierRemplacantPotentielProfesseurCourant(true) ||
              !D::AjouterDisponibilite(D::GA_Professeur, remplacant, genre == P1 ? 3 : 4,
                                       q + static_cast<std::uint32_t>(a.Debut),
                                       q + static_cast<std::uint32_t>(a.Fin), w))
            return false;
        }
        if (!creer(debut, fin, absent, static_cast<std::int32_t>(remplacant))) return false;
        ++faits[genre];
        fait = true;
      }
      if (fait) break;
    }
  }
  // The co-taught courses: one of their teachers absent, nothing decided.
  std::uint32_t coEnseignes = 0;
  for (int k = 0; k < 20 * jours && coEnseignes < nombre; ++k) {
    int semaine = 0, rang = 0;
    std::int32_t numeroJour = 0;
    if (!jourOuvre(k, semaine, rang, numeroJour)) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t absent = base.Professeurs[(static_cast<std::size_t>(k) * 5 + i) % n];
      const TJourneeProfesseur a = JourneeProfesseur(absent, semaine, rang, ppj);
      if (a.CoEnseignes.empty()) continue;
      const std::int32_t debut = numeroJour * ppj + a.CoEnseignes.front().first;
      const std::int32_t fin = numeroJour * ppj + a.CoEnseignes.front().second;
      if (AbsentEntre(absent, debut, fin) || RemplaceEntre(absent, debut, fin)) continue;
      if (!creer(debut, fin, absent, WinAbsence::SansRemplacant)) return false;
      ++coEnseignes;
      break;
    }
  }
  // Courses not replaced: a teacher's day of courses left undecided, or
  // turned into a supervised study, as the free classes and the absence
  // prints count them.
  std::uint32_t nonRemplaces = 0;
  for (int k = 0; k < 20 * jours && nonRemplaces < 2 * nombre; ++k) {
    int semaine = 0, rang = 0;
    std::int32_t numeroJour = 0;
    if (!jourOuvre(k, semaine, rang, numeroJour)) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t absent = base.Professeurs[(static_cast<std::size_t>(k) * 7 + i + 3) % n];
      const TJourneeProfesseur a = JourneeProfesseur(absent, semaine, rang, ppj);
      if (a.Debut < 0 || !a.CoEnseignes.empty()) continue;
      const std::int32_t debut = numeroJour * ppj + a.Debut, fin = numeroJour * ppj + a.Fin;
      if (AbsentEntre(absent, debut, fin) || RemplaceEntre(absent, debut, fin)) continue;
      if (!creer(debut, fin, absent, nonRemplaces % 2 == 0 ? -1 : WinAbsence::SansRemplacant))
        return false;
      ++nonRemplaces;
      break;
    }
  }
  return true;
}

}  // namespace zem::generateur
