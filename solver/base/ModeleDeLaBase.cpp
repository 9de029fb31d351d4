#include "solver/base/ModeleDeLaBase.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "framework/Assertion.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "solver/base/FormesDeLaBase.h"
#include "solver/base/JournalCalcul.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"
#include "model/UniteTable.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "store/Xi.h"

namespace zem::ModeleDeLaBase {

namespace {

// The periods and the calendars holding each, as the calendar reads them;
// the full-year period is the one of every week.
void LirePeriodes(TModelePlacement& m) {
  for (const TPeriodeEvaluee& p : SemainesEvaluees::PeriodesDeLaBase())
    m.Periodes.push_back({p.Semaines, p.Calendriers, p.Semaines == Hebdo::Annee});
  const TSemaines annee = Hebdo::DepuisDomaine(WinDomaine::SemainesDeLAnnee);
  m.SemainesDeLAnnee = annee != 0 ? annee : Hebdo::Annee;
}

// The classes each lunch service takes as the settings keep them.
void LireOccupationServices(TModelePlacement& m) {
  m.OccupationServices.clear();
  const TParametresDemiPension& dp = WinPreference::InfosBaseCourante().DemiPension;
  for (std::size_t s = 0; s < 4; ++s)
    for (int w = 1; w <= 52; ++w)
      for (int d = 0; d < 7; ++d)
        if (const std::int32_t n = dp.ServiceDemiPension[s].OccupationService[w - 1][d]; n != 0)
          m.DefinirOccupationService(static_cast<int>(s), w, d, n);
}

// Those counted from the courses as they stand when half-board counts them
// (what the base keeps may date from other placements).
void CompterServices(TModelePlacement& m) {
  if (WinContraintesDemiPension::ServicesComptes(m.Parametres))
    m.OccupationServices = WinContraintesDemiPension::RecompterServices(m, m.Classes);
}

void LireParametres(TModelePlacement& m) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  m.Geometrie = TGeometrie::De(p.JoursParSemaine, p.HeuresParJour, p.PlacesParJour);
  const TSemaines annee = Hebdo::DepuisDomaine(p.SemainesAnnee);
  m.SemainesFrequences = {annee != 0 ? annee : Hebdo::Annee, Hebdo::DepuisDomaine(p.SemainesQ1),
                          Hebdo::DepuisDomaine(p.SemainesQ2)};
  LirePeriodes(m);
  TParametresRegles& r = m.Parametres;
  for (std::size_t i = 0; i < 2; ++i) {
    r.RecreationActive[i] = p.RecreationActive[i] != 0;
    r.PositionRecreation[i] = p.PositionRecreation[i];
  }
  for (std::size_t d = 0; d < 7; ++d) {
    r.MatinsNonTravailles[d] = p.MatinsNonTravailles[d] != 0;
    r.ApresMidisNonTravailles[d] = p.ApresMidisNonTravailles[d] != 0;
  }
  r.DebutDemiPension = p.DemiPension.DebutDemiPension;
  r.FinDemiPension = p.DemiPension.FinDemiPension;
  for (std::size_t k = 0; k < r.Criteres.size(); ++k) r.Criteres[k] = p.PoidsCriteres[k];
  r.OptionsPlacement = p.OptionsQuinzaine;
  // The worked days of the week, which the rule of two following days
  // counts by.
  for (std::size_t d = 0; d < 7; ++d) r.JoursOuvres[d] = p.JoursOuvres[d] != 0;
  // Half-board and its lunch services, with the classes each one already
  // takes.
  const TParametresDemiPension& dp = p.DemiPension;
  r.DemiPension = dp.DemiPension != 0;
  r.Repartition = dp.Repartition != 0;
  r.EquilibrerServices = p.EquilibrerServicesDemiPension != 0;
  for (std::size_t d = 0; d < 7; ++d) {
    r.JoursConcernesParDemiPension[d] = p.JoursConcernesParDemiPension[d] != 0;
    r.JourneesAIgnorer[d] = (p.JourneesAIgnorer & (1u << d)) != 0;
  }
  for (std::size_t s = 0; s < r.ServicesDemiPension.size(); ++s) {
    const TServiceDemiPension& service = dp.ServiceDemiPension[s];
    r.ServicesDemiPension[s] = {service.DebutService, service.FinService, service.MaximumClasses,
                                service.ServiceActif != 0};
  }
  LireOccupationServices(m);
  r.RegrouperMiJournee = p.RegrouperMiJournee != 0;
  r.HeuresPleines = p.HeuresPleinesApresPause != 0;
  r.LimitePoidsMatin = p.LimitePoidsMatin;
  r.LimitePoidsApresMidi = p.LimitePoidsApresMidi;
  r.LimitePoidsJournee = p.LimitePoidsJournee;
  // Sites.
  const TParametresSites& sites = p.ParametresSites;
  r.ModeChangementSite = sites.ModeChangementSite;
  for (std::size_t k = 0; k < r.Pauses.size(); ++k)
    r.Pauses[k] = {sites.Pauses[k].Active != 0, sites.Pauses[k].Place};
  r.MaxChangementsProfesseurs = sites.MaxChangementsProfesseurs;
  r.MaxChangementsClasses = sites.MaxChangementsClasses;
  // The weeks facing each other in the fortnight, as a run pairs them.
  TParametresEvaluation evaluation;
  evaluation.CalculerSemainesEvaluees(m.SemainesFrequences, PeriodesEvaluees(m));
  r.SemainesAppariees = evaluation.SemainesAppariees;
  m.SemainesAffichees = Hebdo::DepuisDomaine(WinDomaine::SemainesSelectionnees);
  m.SemainesFeriees = Hebdo::DepuisDomaine(p.SemainesFeriees);
}

// Every record of the table in the order of the index, read where it is
// stored (lire(record, number)) rather than made current and copied into
// the table's buffer as a walk does; the table's current record is given
// back at the end, as a walk gives it. The records must not change meanwhile.
template <class Rec, class F>
void LireEnPlace(TTableDe<Rec>& table, std::uint32_t index, F&& lire) {
  void* const h = table.Handle();
  Xi::SauverPosition(h);
  TCurseurTable<Rec> c = table.Vue().Curseur(index);
  for (c.Premier(); c.Valide(); c.Suivant()) lire(*c, c.Numero());
  Xi::RestaurerPosition(h);
}

// A name given to a record number.
void Nommer(std::vector<std::string>& noms, std::uint32_t numero, std::string nom) {
  if (noms.size() <= numero) noms.resize(static_cast<std::size_t>(numero) + 1);
  noms[numero] = std::move(nom);
}

// The names of the records of a table of resources, walked along one of its
// indexes; with ordre, the records other than the default ones (and the
// one left out) listed in that order.
template <class Rec, class Nom>
void LireNoms(TModelePlacement& m, std::uint8_t genre, TTableDe<Rec>& table, std::uint32_t index,
              Nom nom, bool ordre, std::uint32_t exclu = 0) {
  TGardePosition garde(table);
  table.Parcourir(index, [&] {
    const std::uint32_t n = table.NumeroCourant();
    Nommer(m.NomsRessources[genre], n, nom(*table.Tampon()));
    if (ordre && !table.EstParDefaut() && n != exclu) m.RessourcesParNom[genre].push_back(n);
    return false;
  });
}

// What the coherence checker reads besides: the names of the resources and
// of the subjects, the teachers, classes and rooms in the order of their
// names, and the periods of each calendar.
void LireNomsEtCalendriers(TModelePlacement& m) {
  LireNoms(
      m, GenreProfesseur, WinProfesseur::Unite(), WinProfesseur::IndexNoms,
      [](const TProfesseur& p) {
        const std::string prenom = p.Prenom;
        return prenom.empty() ? p.Nom.str() : p.Nom.str() + " " + prenom;
      },
      true, WinProfesseur::NumeroProfesseurNonDesigne());
  LireNoms(m, GenreClasse, WinClasse::Unite(), WinClasse::IndexNom,
           [](const TClasse& c) { return std::string(c.Nom); }, true);
  LireNoms(m, GenreSalle, WinSalle::Unite(), WinSalle::IndexNom,
           [](const TSalle& c) { return std::string(c.Nom); }, true);
  LireNoms(m, GenrePartieDeClasse, WinPartieDeClasse::Unite(), 0,
           [](const TPartieDeClasse& p) { return std::string(p.Nom); }, false);
  {
    TGardePosition garde(WinMatiere::Unite());
    WinMatiere::ParcourirMatieres(0, [&] {
      Nommer(m.NomsMatieres, WinMatiere::Unite().NumeroCourant(),
             WinMatiere::Unite().Tampon()->Libelle);
      return false;
    });
  }
  TGardePosition garde(WinCalendrier::Unite());
  WinCalendrier::ParcourirCalendriers(1, [&] {
    const std::uint32_t cal = WinCalendrier::Unite().NumeroCourant();
    if (m.PeriodesDesCalendriers.size() <= cal)
      m.PeriodesDesCalendriers.resize(static_cast<std::size_t>(cal) + 1);
    std::vector<TSemaines>& periodes = m.PeriodesDesCalendriers[cal];
    periodes.clear();
    WinPeriode::ParcourirPeriodesDuCalendrier(
        cal,
        [&] {
          periodes.push_back(Hebdo::DepuisDomaine(WinPeriode::Unite().Tampon()->DomainePeriode));
          return false;
        },
        false, true);
    return false;
  });
}

void LireRessources(TModelePlacement& m) {
  WinProfesseur::ParcourirProfesseurs(0, [&] {
    const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
    const TProfesseur& k = *WinProfesseur::Unite().Tampon();
    if (k.NombreDOccurences > 1)
      m.DefinirOccurrences(GenreProfesseur, professeur, k.NombreDOccurences);
    m.DefinirLimitesHoraires(GenreProfesseur, professeur,
                             {k.MaxHeuresParJour, k.MaxHeuresMatin, k.MaxHeuresApresMidi});
    m.DefinirLimitesProfesseur(professeur,
                               {k.JoursLibresGarantis, k.DemiJoursLibresGarantis,
                                k.MaxMatinsTravailles, k.MaxApresMidisTravailles,
                                k.TravailEnDemiJournee});
    return false;
  });
  WinSalle::ParcourirSalles(0, [&] {
    const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
    const TSalle& k = *WinSalle::Unite().Tampon();
    if (k.NombreDOccurences > 1) m.DefinirOccurrences(GenreSalle, salle, k.NombreDOccurences);
    if (k.Site != 0) m.DefinirSiteSalle(salle, k.Site);
    return false;
  });
  // A journey not listed cannot be made.
  {
    TGardePosition garde(WinTrajetSite::Unite());
    WinTrajetSite::ParcourirTrajetsSites(0, [&] {
      const TTrajetSite& t = *WinTrajetSite::Unite().Tampon();
      m.Trajets.push_back(
          {t.SiteA, t.SiteB,
           static_cast<std::int32_t>(std::min<std::uint32_t>(
               t.DureeTrajet, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())))});
      return false;
    });
  }
  WinClasse::ParcourirClasses(0, [&] {
    const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
    const TClasse& k = *WinClasse::Unite().Tampon();
    m.DefinirLimitesHoraires(GenreClasse, classe,
                             {static_cast<std::int32_t>(k.MaxHeuresParJour),
                              static_cast<std::int32_t>(k.MaxHeuresMatin),
                              static_cast<std::int32_t>(k.MaxHeuresApresMidi)});
    // Its worked half-days; the record keeps no guaranteed free time.
    m.DefinirLimitesClasse(classe, {.MaxMatinsTravailles = k.MaxMatinsTravailles,
                                    .MaxApresMidisTravailles = k.MaxApresMidisTravailles,
                                    .TravailEnDemiJournee = k.TravailEnDemiJournee});
    if (k.Calendrier != 0) m.DefinirCalendrierClasse(classe, k.Calendrier);
    if (!WinClasse::EstClasseParDefaut()) m.Classes.push_back(classe);
    return false;
  });
  // The room groups, read once every room is known (reading them moves the
  // room table).
  std::vector<std::uint32_t> salles;
  WinSalle::ParcourirSalles(0, [&] {
    salles.push_back(WinSalle::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t s : salles)
    if (const std::uint32_t g = WinRelationSalles::GroupeDeSallesDeLaSalle(s); g != 0)
      m.DefinirSalle(s, g);
  WinPartieDeClasse::ParcourirPartiesDeClasse(0, [&] {
    m.DefinirPartie(WinPartieDeClasse::Unite().NumeroCourant(),
                    WinPartieDeClasse::Unite().Tampon()->Classe);
    return false;
  });
  WinRelationPartiesDeClasse::ParcourirRelationsPartiesDeClasse(0, [&] {
    const TRelationPartiesDeClasse& r = *WinRelationPartiesDeClasse::Unite().Tampon();
    m.AjouterRelationParties(r.Partie1, r.Partie2);
    return false;
  });
  WinRelationGroupeComposante::ParcourirRelationsGroupeComposante(0, [&] {
    const TRelationGroupeComposante& r = *WinRelationGroupeComposante::Unite().Tampon();
    m.AjouterComposanteGroupe(r.Groupe, r.GenreComposante, r.Composante);
    m.ComposantesEnregistrees.push_back({r.Groupe, r.GenreComposante, r.Composante});
    return false;
  });
}

// The rules a class sets between two subjects, the kind read through its
// low seven bits.
void LireContraintesMatieres(TModelePlacement& m) {
  namespace CMC = WinContrainteMatiereClasse;
  TGardePosition garde(CMC::Unite());
  LireEnPlace(CMC::Unite(), CMC::IndexClasse,
              [&](const TContrainteMatiereClasse& k, std::uint32_t numero) {
                m.AjouterContrainteMatiere({numero, k.Classe, k.Matiere1, k.Matiere2,
                                            static_cast<std::uint8_t>(k.Incompatibilite & 0x7F),
                                            k.MaxHeures});
              });
}

// The subjects a course teaches to one of its resources besides its own:
// those its teachers' lines give the resources they concern (a parent's
// come from its children's own). Only a course with a teacher line of a
// subject of its own has any; its resources come in the order of the
// course's links, teachers first.
void LireLignesMatieres(
    TModelePlacement& m,
    const std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>>& liens) {
  WinInfoPoids::TNumeros matieres;
  for (std::size_t i = 0; i < liens.size(); ++i) {
    const auto& [c, genre, ressource] = liens[i];
    if (i > 0 && liens[i - 1] == liens[i]) continue;
    if (!m.EstCours(c) || m.Parente[c] == CoursParent) continue;
    matieres.clear();
    WinInfoPoids::MatieresDuCoursPourRessource(c, genre, ressource, false, matieres);
    for (const std::uint32_t s : matieres)
      if (s != 0 && s != m.Matiere[c]) m.AjouterLigneMatiere(c, genre, ressource, s);
  }
}

// The sites the precisions of a simple course give its resources: the
// rooms a teacher takes in the course are where it teaches there, and
// where the resources it takes there are taught.
void LireSitesDesPrecisions(TModelePlacement& m) {
  struct TPrecisionLue {
    std::uint32_t Cours, Professeur;
    std::uint8_t Genre;
    std::uint32_t Ressource;
  };
  std::vector<TPrecisionLue> precisions;
  {
    TGardePosition garde(WinPrecision::Unite());
    WinPrecision::ParcourirPrecisions(WinPrecision::IndexCours, [&] {
      const TPrecision& p = *WinPrecision::Unite().Tampon();
      if (m.EstCours(p.Cours) && m.Parente[p.Cours] == CoursSimple)
        precisions.push_back({p.Cours, p.Professeur, p.GenreRessource, p.Ressource});
      return false;
    });
  }
  std::sort(precisions.begin(), precisions.end(), [](const auto& a, const auto& b) {
    return std::tie(a.Cours, a.Professeur, a.Genre, a.Ressource) <
           std::tie(b.Cours, b.Professeur, b.Genre, b.Ressource);
  });
  std::vector<std::uint32_t> sites;
  for (std::size_t i = 0; i < precisions.size();) {
    std::size_t j = i;
    while (j < precisions.size() && precisions[j].Cours == precisions[i].Cours &&
           precisions[j].Professeur == precisions[i].Professeur)
      ++j;
    // The rooms the teacher takes, with their groups.
    sites.clear();
    for (std::size_t k = i; k < j; ++k)
      if (precisions[k].Genre == GenreSalle) {
        sites.push_back(m.SiteDeSalle(precisions[k].Ressource));
        sites.push_back(m.SiteDeSalle(m.GroupeDeSalles(precisions[k].Ressource)));
      }
    std::erase(sites, 0u);
    for (const std::uint32_t site : sites) {
      m.AjouterSiteRessource(precisions[i].Cours, GenreProfesseur, precisions[i].Professeur, site);
      for (std::size_t k = i; k < j; ++k)
        if (precisions[k].Genre != GenreSalle)
          m.AjouterSiteRessource(precisions[k].Cours, precisions[k].Genre,
                                 precisions[k].Ressource, site);
    }
    i = j;
  }
}

// The current record of the course table as the model keeps a course.
TCoursModele CoursCourant() {
  const TCours& c = *WinCours::Unite().Tampon();
  TCoursModele k;
  k.Duree = c.Duree;
  k.Periode = c.Periode;
  k.Parente = c.Parente;
  k.CoursPere = c.CoursPere;
  k.Place = c.Place;
  k.Etat = c.Etat;
  k.DomainePotentiel = Hebdo::DepuisDomaine(c.DomainePotentiel);
  k.DomaineCours = Hebdo::DepuisDomaine(c.DomaineCours);
  k.ChoixSemaine = c.ChoixSemaine;
  k.IdentifiantCours = c.IdentifiantCours;
  k.AvecInterClasse = c.AvecInterClasse;
  k.NonUrgence = c.NonUrgence;
  k.CoursDeposePar = c.CoursDeposePar;
  k.StatutCours = c.StatutCours;
  k.Matiere = c.Matiere;
  k.Site = c.Site;
  k.CoursFilsVolatiles = c.CoursFilsVolatiles;
  k.Calendrier = c.Calendrier;
  k.Fractionnable = c.Fractionnable;
  k.CoEnseignement = c.CoEnseignement;
  k.Familles = c.Familles;
  k.AnciennePlace = c.AnciennePlace;
  const auto rang = WinCours::RangCalendrierCoursCourant();
  k.SemainesCloturees = Hebdo::DepuisDomaine(WinDomaine::SemainesCloturees[rang]);
  k.SemainesCourantes = Hebdo::DepuisDomaine(WinDomaine::DomainesCourants[rang]);
  return TModelePlacement::Normaliser(k);
}

// The weight of a class (or of a part's class) in a course that takes its
// subject alone: a child, or a simple course none of whose teachers' lines
// takes a subject of its own. The weights of the courses then give it as
// the class's weight for the subject, 1 without one. Read once per class
// and subject rather than through the course's links and lines at each of
// its classes' links, which the courses of a class repeat.
class TPoidsDesClasses {
 public:
  std::int32_t Poids(std::uint8_t genre, std::uint32_t ressource, std::uint32_t matiere) {
    const std::uint32_t classe =
        genre == GenreClasse ? ressource : WinRessource::ClassePartieDeClasse(ressource);
    const auto [p, nouveau] = poids_.try_emplace({classe, matiere}, 1);
    if (nouveau) {
      namespace RCM = WinRelationClasseMatiere;
      TGardePosition garde(RCM::Unite());
      if (RCM::AllerALaRelationClasseMatiere(classe, matiere) &&
          RCM::PoidsRelationClasseMatiereCourante() != 0)
        p->second = static_cast<std::int32_t>(RCM::PoidsRelationClasseMatiereCourante());
    }
    return p->second;
  }

 private:
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::int32_t> poids_;
};

void LireCours(TModelePlacement& m) {
  std::map<std::uint32_t, TCoursModele> cours;
  WinCours::ParcourirCours(0, [&] {
    cours[WinCours::Unite().NumeroCourant()] = CoursCourant();
    return false;
  });
  for (const auto& [numero, k] : cours) {
    // A number no record holds stands as a course that does not exist.
    while (m.NombreCours() + 1 < numero) m.CoursExiste[m.AjouterCours({})] = 0;
    m.AjouterCours(k);
  }
  const std::uint32_t matiereParDefaut = WinMatiere::NumeroMatiereParDefaut();
  // The links of the courses with a teacher line: a course's teachers come
  // first in the walk by course.
  std::uint32_t avecLignes = 0;
  // The last course met with a teacher's line of another subject than the
  // default one (0 included): its classes' weights read its lines.
  std::uint32_t lignesAutreMatiere = 0;
  TPoidsDesClasses poidsDesClasses;
  std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>> liensAvecLignes;
  const auto lireLien = [&](const TRelationCoursRessource& l, std::uint32_t numero) {
    if (!m.EstCours(l.Cours)) return;
    if (l.GenreRessource == GenreProfesseur && l.Matiere != 0 && l.Matiere != matiereParDefaut)
      avecLignes = l.Cours;
    if (l.GenreRessource == GenreProfesseur && l.Matiere != matiereParDefaut)
      lignesAutreMatiere = l.Cours;
    if (avecLignes == l.Cours) liensAvecLignes.emplace_back(l.Cours, l.GenreRessource, l.Ressource);
    std::int32_t poids = 0;
    if (l.GenreRessource == GenreClasse || l.GenreRessource == GenrePartieDeClasse) {
      // The walk by course meets a course's teachers first.
      const bool matiereSeule =
          m.Parente[l.Cours] == CoursFils ||
          (m.Parente[l.Cours] == CoursSimple && lignesAutreMatiere != l.Cours);
      if (matiereSeule) {
        poids = poidsDesClasses.Poids(l.GenreRessource, l.Ressource, m.Matiere[l.Cours]);
#ifdef ZEM_INVARIANTS
        ZEM_ASSERT_MSG(poids == static_cast<std::int32_t>(WinInfoPoids::PoidsDuCoursPourClasse(
                                    l.GenreRessource, l.Ressource, l.Cours, false)),
                       "le poids d'une classe d'un cours de sa seule matière est celui des poids");
#endif
      } else {
        poids = static_cast<std::int32_t>(
            WinInfoPoids::PoidsDuCoursPourClasse(l.GenreRessource, l.Ressource, l.Cours, false));
      }
    }
    m.AjouterLien(l.Cours, l.GenreRessource, l.Ressource, Hebdo::DepuisDomaine(l.DomaineRelation),
                  poids, numero, l.Matiere);
  };
  LireEnPlace(WinRelationCoursRessource::Unite(), WinRelationCoursRessource::IndexCours, lireLien);
  LireLignesMatieres(m, liensAvecLignes);
  LireSitesDesPrecisions(m);
  LireEnPlace(WinDisponibilite::Unite(), 0, [&](const TDisponibilite& d, std::uint32_t) {
    m.AjouterDisponibilite({d.GenreArticle, d.NumeroArticle, d.GenreDisponibilite,
                            static_cast<std::int32_t>(d.PlaceDebut),
                            static_cast<std::int32_t>(d.PlaceFin),
                            Hebdo::DepuisDomaine(d.DomaineDisponibilite)});
  });
}

// The counts of the lunch services (by service, week 0 to 52 and day)
// written into the base's parameters.
void EcrireServices(const std::vector<std::int32_t>& comptes) {
  if (comptes.size() != 4 * 53 * 7) return;
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  for (std::size_t s = 0; s < 4; ++s)
    for (std::size_t w = 1; w <= 52; ++w)
      for (std::size_t d = 0; d < 7; ++d)
        p.DemiPension.ServiceDemiPension[s].OccupationService[w - 1][d] =
            comptes[(s * 53 + w) * 7 + d];
}

bool Differe(const TCours& k, const TModelePlacement& m, std::uint32_t c) {
  return k.Etat != m.Etat[c] || k.Place != m.Place[c] || k.Periode != m.Periode[c] ||
         Hebdo::DepuisDomaine(k.DomaineCours) != m.DomaineCours[c];
}

bool Ecrire(const TModelePlacement& m, const std::vector<std::uint32_t>& cours,
            std::span<const std::uint8_t> genres, std::span<const std::uint8_t> extraits,
            const std::vector<std::uint32_t>& numeros) {
  // Each course of the model at its record (a part split off and not yet
  // written has none: it waits for the end of the run).
  const auto aller = [&](std::uint32_t c) {
    return c < numeros.size() && numeros[c] != 0 && WinCours::AllerAuCours(numeros[c]);
  };
  const auto ecrit = [&](std::uint32_t c) {
    return m.EstCours(c) && c < numeros.size() && numeros[c] != 0;
  };
  // A child's offset in its parent first, so that the parent's placement
  // takes its children where they stand: the run arranges the children of a
  // parent arranged anew at each place. A field no routine of the course
  // unit owns.
  for (const std::uint32_t c : cours) {
    if (!ecrit(c) || m.Parente[c] != CoursFils) continue;
    if (!aller(c)) return false;
    TCours& k = *WinCours::Unite().Tampon();
    if (k.Place == m.Place[c]) continue;
    k.Place = m.Place[c];
    if (!Xi::Modifier(WinCours::Unite().Handle())) return false;
    // A child moved in its parent moves in the week: the timetable changed
    // even when its parent stays where it was.
    UniteTable::SignalerModificationExport(0);
  }
  // The parents and simple courses through the placement routine of the
  // course unit (a parent's children take its state); then what a child
  // holds of its own.
  for (const std::uint32_t c : cours) {
    if (!ecrit(c) || m.Parente[c] == CoursFils) continue;
    if (!aller(c)) return false;
    const TCours k = *WinCours::Unite().Tampon();
    if (!Differe(k, m, c)) continue;
    WinCours::PlacerCoursCourant(m.Etat[c], k.EstExtrait, Hebdo::EnDomaine(m.DomaineCours[c]),
                                 m.Periode[c], m.Place[c]);
    // What the table holds, read again: the buffer keeps what was asked
    // even when the store refused it.
    if (!aller(c)) return false;
    const TCours& apres = *WinCours::Unite().Tampon();
    if (apres.Etat != m.Etat[c] || apres.Place != m.Place[c] || apres.Periode != m.Periode[c])
      return false;
  }
  for (const std::uint32_t c : cours) {
    if (!ecrit(c) || m.Parente[c] != CoursFils) continue;
    if (!aller(c)) return false;
    const TCours k = *WinCours::Unite().Tampon();
    if (!Differe(k, m, c)) continue;
    if (k.Periode != m.Periode[c] && !WinCours::ModifierPeriodeCoursCourant(m.Periode[c]))
      return false;
    if (k.Etat != m.Etat[c] && !WinCours::ModifierEtatCoursCourant(m.Etat[c])) return false;
    if (Hebdo::DepuisDomaine(k.DomaineCours) != m.DomaineCours[c] &&
        !WinCours::ModifierDomaineCoursCourant(Hebdo::EnDomaine(m.DomaineCours[c])))
      return false;
  }
  // The family of the courses moved and the place it measures from: fields
  // the engine keeps, which no routine of the course unit owns and no check
  // of the table reads.
  for (const std::uint32_t c : cours) {
    if (!ecrit(c) || m.Parente[c] == CoursFils) continue;
    if (!aller(c)) return false;
    TCours& k = *WinCours::Unite().Tampon();
    if (k.Familles == m.Familles[c] && k.AnciennePlace == m.AnciennePlace[c]) continue;
    k.Familles = m.Familles[c];
    k.AnciennePlace = m.AnciennePlace[c];
    if (!Xi::Modifier(WinCours::Unite().Handle())) return false;
  }
  // The failure genres: a field of the engine's own, which no routine of the
  // course unit owns and no check of the table reads.
  for (const std::uint32_t c : cours) {
    if (c >= genres.size() || !ecrit(c) || m.Parente[c] == CoursFils) continue;
    if (!aller(c)) return false;
    TCours& k = *WinCours::Unite().Tampon();
    if (k.RaisonEchec == genres[c]) continue;
    k.RaisonEchec = genres[c];
    if (!Xi::Modifier(WinCours::Unite().Handle())) return false;
  }
  // The courses the run took among those it places (moved out of the way of
  // another) are extracted: the user finds them with the run's own.
  for (const std::uint32_t c : cours) {
    if (c >= extraits.size() || extraits[c] == 0 || !ecrit(c) || m.Parente[c] == CoursFils)
      continue;
    if (!aller(c)) return false;
    TCours& k = *WinCours::Unite().Tampon();
    if (k.EstExtrait) continue;
    k.EstExtrait = true;
    if (!Xi::Modifier(WinCours::Unite().Handle())) return false;
  }
  return true;
}

// What the model of a base is read from, seen at one moment: the base's
// change counter and each of its tables' (the courses' apart), the settings
// of the base (which live outside the tables; the classes its lunch
// services take apart, as the model counts them again from the courses)
// and the weeks of the displayed period, of the closed periods and of the
// year, and the weeks selected for display.
struct TEmpreinte {
  std::int32_t Base = -1;
  std::uint64_t Modification = 0;
  const void* StockCours = nullptr;
  // The course table is one of the base's tables, which are all listed.
  bool TablesConnues = false;
  std::vector<std::pair<const void*, std::uint64_t>> Tables;
  TypeInfosBase Parametres{};
  std::array<TSemaines, 8> Semaines{};
};
static_assert(std::is_trivially_copyable_v<TypeInfosBase>);

// Two copies of the settings hold the same bytes, the classes the lunch
// services take left out unless asked.
bool MemesParametres(const TypeInfosBase& a, const TypeInfosBase& b, bool services) {
  if (services) return std::memcmp(&a, &b, sizeof(TypeInfosBase)) == 0;
  std::vector<TypeInfosBase> copies(2);
  std::memcpy(static_cast<void*>(&copies[0]), &a, sizeof(TypeInfosBase));
  std::memcpy(static_cast<void*>(&copies[1]), &b, sizeof(TypeInfosBase));
  for (TypeInfosBase& c : copies)
    for (TServiceDemiPension& s : c.DemiPension.ServiceDemiPension)
      std::memset(static_cast<void*>(s.OccupationService), 0, sizeof s.OccupationService);
  return std::memcmp(&copies[0], &copies[1], sizeof(TypeInfosBase)) == 0;
}

TEmpreinte EmpreinteCourante() {
  TEmpreinte e;
  e.Base = NetBase::BaseCourante;
  e.Modification = NetBase::Modification(e.Base);
  e.StockCours = WinCours::Unite().Handle();
  if (const TNetBase* base = NetBase::Base(e.Base)) {
    for (std::int32_t t = 0; t < base->NombreTables(); ++t) {
      const TNetXi* table = base->Table(t);
      if (!table) continue;
      if (table->Handle() == e.StockCours)
        e.TablesConnues = e.StockCours != nullptr;
      else
        e.Tables.emplace_back(table->Handle(), Xi::Modification(table->Handle()));
    }
  }
  // Copied byte for byte, so that two copies of unchanged settings compare
  // equal.
  std::memcpy(static_cast<void*>(&e.Parametres), &WinPreference::InfosBaseCourante(),
              sizeof(TypeInfosBase));
  for (std::size_t r = 0; r < 3; ++r) {
    e.Semaines[r] = Hebdo::DepuisDomaine(WinDomaine::DomainesCourants[r]);
    e.Semaines[3 + r] = Hebdo::DepuisDomaine(WinDomaine::SemainesCloturees[r]);
  }
  e.Semaines[6] = Hebdo::DepuisDomaine(WinDomaine::SemainesDeLAnnee);
  e.Semaines[7] = Hebdo::DepuisDomaine(WinDomaine::SemainesSelectionnees);
  return e;
}

bool Identiques(const TEmpreinte& a, const TEmpreinte& b) {
  return a.Base == b.Base && a.Modification == b.Modification && a.Semaines == b.Semaines &&
         MemesParametres(a.Parametres, b.Parametres, true);
}

// Nothing but the courses' records (and the classes the lunch services
// take, which the model counts again from them) can have changed from a to
// b: no other table changed nor was given another store, the settings and
// the weeks are the same.
bool SeulsLesCoursOntChange(const TEmpreinte& a, const TEmpreinte& b) {
  return a.Base == b.Base && a.TablesConnues && b.TablesConnues &&
         a.StockCours == b.StockCours && a.Tables == b.Tables && a.Semaines == b.Semaines &&
         MemesParametres(a.Parametres, b.Parametres, false);
}

// The model given the courses as the table now holds them, when they differ
// only by what a placement changes and no course came or went; false, the
// model untouched, otherwise.
bool SuivreLesCours(TModelePlacement& m) {
  TGardePosition gardeCours(WinCours::Unite());
  std::vector<std::pair<std::uint32_t, TCoursModele>> changes;
  std::uint32_t lus = 0;
  bool suivi = true;
  WinCours::ParcourirCours(0, [&] {
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    if (c > m.NombreCours() || !m.EstCours(c)) return !(suivi = false);
    ++lus;
    const TCoursModele k = CoursCourant();
    const TCoursModele avant = m.ChampsCours(c);
    if (k == avant) return false;
    if (!TModelePlacement::MemesChampsFixes(k, avant)) return !(suivi = false);
    changes.emplace_back(c, k);
    return false;
  });
  std::uint32_t existants = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) existants += m.EstCours(c) ? 1 : 0;
  if (!suivi || lus != existants) return false;
  for (const auto& [c, k] : changes) m.DefinirPlacement(c, k);
  LireOccupationServices(m);
  CompterServices(m);
  return true;
}

// The model shared by the readers of each base number, with what it was
// read from.
struct TModelePartage {
  std::optional<TModelePlacement> Modele;
  TEmpreinte Empreinte;
  std::uint64_t Generation = 0;
};
std::uint64_t DerniereGeneration = 0;
std::map<std::int32_t, TModelePartage>& ModelesPartages() {
  static std::map<std::int32_t, TModelePartage> modeles;
  return modeles;
}

}  // namespace

std::vector<TPeriodeEvaluee> PeriodesEvaluees(const TModelePlacement& m) {
  // The full-year period cuts nothing when there are others.
  std::vector<TPeriodeEvaluee> r;
  for (const TPeriodeModele& p : m.Periodes)
    if (!(p.AnneeComplete && m.Periodes.size() > 1)) r.push_back({p.Semaines, p.Calendriers});
  return r;
}

TModelePlacement LireModele() {
  TGardePosition gardeCours(WinCours::Unite());
  TModelePlacement m;
  LireParametres(m);
  LireRessources(m);
  LireNomsEtCalendriers(m);
  LireContraintesMatieres(m);
  LireCours(m);
  m.Indexer();
  CompterServices(m);
  return m;
}

const TModelePlacement& ModelePartage() {
  // Seen before the reading, so that a change made meanwhile is not taken
  // as seen.
  TEmpreinte e = EmpreinteCourante();
  TModelePartage& p = ModelesPartages()[e.Base];
  if (p.Modele && Identiques(p.Empreinte, e)) return *p.Modele;
  if (!p.Modele || !SeulsLesCoursOntChange(p.Empreinte, e) || !SuivreLesCours(*p.Modele)) {
    p.Modele.reset();
    p.Modele.emplace(LireModele());
  }
  p.Empreinte = std::move(e);
  p.Generation = ++DerniereGeneration;
  return *p.Modele;
}

void OublierModelePartage() { ModelesPartages().erase(NetBase::BaseCourante); }

std::uint64_t GenerationModelePartage() {
  const auto p = ModelesPartages().find(NetBase::BaseCourante);
  return p == ModelesPartages().end() ? 0 : p->second.Generation;
}

std::vector<std::int32_t> RecompterServicesDemiPension(bool sansEcrire) {
  std::vector<std::int32_t> services = ModelePartage().OccupationServices;
  if (!sansEcrire) EcrireServices(services);
  return services;
}

WinOptio::TPreferences LirePreferences() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  return {p.OptionsQuinzaine, p.RegrouperMiJournee != 0, p.TrousMiJourneeProfesseurs != 0,
          p.TrousMiJourneeClasses != 0};
}

std::vector<std::uint8_t> LireGenresEchec(const TModelePlacement& m) {
  TGardePosition gardeCours(WinCours::Unite());
  std::vector<std::uint8_t> genres(m.Duree.size(), 0);
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && WinCours::AllerAuCours(c))
      genres[c] = WinCours::Unite().Tampon()->RaisonEchec;
  return genres;
}

namespace {

// With `formes`, the courses the model split or merged are first split or
// merged in the tables.
bool EcrireCours(const TModelePlacement& m, std::vector<std::uint32_t> cours,
                 std::span<const std::uint8_t> genres, std::span<const std::uint8_t> extraits,
                 bool formes) {
  // In record order, as a whole write-back goes.
  std::sort(cours.begin(), cours.end());
  TGardePosition gardeCours(WinCours::Unite());
  Xi::TJournal journal;
  std::vector<std::uint32_t> numeros;
  if (FormesDeLaBase::Numeros(m, formes, numeros) &&
      Ecrire(m, cours, genres, extraits, numeros)) {
    // The lunch services count the classes as the courses now stand, every
    // week of the year.
    if (WinContraintesDemiPension::ServicesComptes(m.Parametres))
      EcrireServices(WinContraintesDemiPension::RecompterServices(m, m.Classes));
    return true;
  }
  journal.Annuler();
  return false;
}

std::vector<std::uint32_t> TousLesCours(const TModelePlacement& m) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) cours.push_back(c);
  return cours;
}

}  // namespace

bool EcrirePlacements(const TModelePlacement& m, std::span<const std::uint8_t> genres,
                      std::span<const std::uint8_t> extraits) {
  return EcrireCours(m, TousLesCours(m), genres, extraits, true);
}

bool EcrirePlacements(const TModelePlacement& m, std::vector<std::uint32_t> cours,
                      std::span<const std::uint8_t> genres, std::span<const std::uint8_t> extraits) {
  return EcrireCours(m, std::move(cours), genres, extraits, false);
}

bool EcrireValeursTri(const TModelePlacement& m, std::span<const std::int32_t> cles1,
                      std::span<const std::int32_t> cles2) {
  // Working fields of the engine, which no routine of the course unit owns
  // and no check of the table reads.
  TGardePosition gardeCours(WinCours::Unite());
  // The parts of courses split off keep no keys: their records are new.
  std::vector<std::uint32_t> numeros;
  FormesDeLaBase::Numeros(m, false, numeros);
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c) || numeros[c] == 0 || c >= cles1.size() || c >= cles2.size()) continue;
    if (!WinCours::AllerAuCours(c)) return false;
    TCours& k = *WinCours::Unite().Tampon();
    if (k.ValeurTri1 == cles1[c] && k.ValeurTri2 == cles2[c]) continue;
    k.ValeurTri1 = cles1[c];
    k.ValeurTri2 = cles2[c];
    if (!Xi::Modifier(WinCours::Unite().Handle())) return false;
  }
  return true;
}

bool EnregistrerEnCours(const TModelePlacement& m, std::span<const std::uint8_t> genres) {
  // The courses split or merged meanwhile wait for the end of the run.
  if (!EcrirePlacements(m, TousLesCours(m), genres)) return false;
  UniteTable::SignalerBaseModifiee();
  // A base never saved has no file to save into: the user saves it once the
  // run is over.
  if (NetBases::FichierCourant.empty() ||
      !MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante))
    return false;
  if (!WinFichier::EnregistrerBase()) return false;
  TJournalCalcul::NoterEnregistrement();
  return true;
}

}  // namespace zem::ModeleDeLaBase
