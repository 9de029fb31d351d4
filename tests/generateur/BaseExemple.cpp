// Writes a sample base generated from a seed: a small collège by default,
// the large lycée on request; with --gep, the GEP folder of the same school
// beside it, and a second establishment's folder ("...-2"); with --import, the text files of the list import made from it;
// with --sts, the school's STS-Web file, and beside it a second
// establishment's file and the teachers' update file ("...-2.xml" and
// "...-MAJ.xml"); with --sconet, the students database's exports of the
// same school (and, inside, the export a month later); with --anomalies-sts,
// what the export back to STS-Web refuses or reports, added once the GEP
// folder and the STS-Web file are written (so that neither knows of it);
// with --export-vs589, with the courses the export of the teachers' service
// breakdown refuses made plain (a second teacher or room taken off...).
//   zem-base-exemple <file> [seed] [college|lycee] [--gep <folder>] [--import <folder>] [--sts <file>]
//                    [--sconet <folder>] [--anomalies-sts] [--export-vs589]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CoursRefusesVS589.h"
#include "DossierGep.h"
#include "FichiersSconet.h"
#include "FichierSTSWeb.h"
#include "FichiersImport.h"
#include "Generateur.h"
#include "ParametresExemple.h"
#include "ProgrammeDeBase.h"
#include "SessionRencontresExemple.h"
#include "calendar/ListeModules.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "model/relations/WinDemiP.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/courses/WinCours.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinRencontre.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinEleve.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"

namespace {

// A room of that name and seats, extracted as the generated rooms are; its
// number (0 when refused).
std::uint32_t Salle(const char* nom, std::int32_t capacite, std::int32_t nombre) {
  namespace S = zem::WinSalle;
  if (!S::CreerSalle(nom)) return 0;
  const std::uint32_t n = S::Unite().NumeroCourant();
  if (!S::ModifierCapaciteSalleCourante(capacite)) return 0;
  if (nombre > 1 && !S::ModifierNombreDOccurencesSalleCourante(nombre)) return 0;
  return n;
}

// The room groups of the sample: "Labos", a group of three laboratories,
// inside "Sciences" with the amphitheatre, so that the lists show a tree.
bool GroupesDeSalles() {
  namespace R = zem::WinRelationSalles;
  const std::uint32_t labos = Salle("Labos", 24, 3), sciences = Salle("Sciences", 24, 4);
  if (labos == 0 || sciences == 0) return false;
  std::uint32_t rang = 1;
  for (const char* nom : {"Labo A", "Labo B", "Labo C"}) {
    const std::uint32_t s = Salle(nom, 24, 1);
    if (s == 0 || !R::CreerRelationSalles(labos, s, rang++)) return false;
  }
  const std::uint32_t amphi = Salle("Amphi", 120, 1);
  if (amphi == 0 || !R::CreerRelationSalles(sciences, labos, 1) ||
      !R::CreerRelationSalles(sciences, amphi, 2))
    return false;
  // The groups stand on the site of the generated rooms (a group passes its
  // site on to its rooms), not on the base's default site beside them.
  namespace S = zem::WinSalle;
  if (!S::AllerALaSalleDeNom("Salle 100")) return true;
  const std::uint32_t site = S::Unite().Tampon()->Site;
  return site == 0 || (S::Unite().AllerA(sciences) && S::ModifierSiteSalleCourante(site));
}

// The delegates of a class: its first two students (by their memberships'
// order) and the first guardian of the first, made before the councils so
// that each council convenes its class's student delegates itself.
bool DeleguesDeLaClasse(std::uint32_t classe, std::map<std::uint32_t, std::uint32_t>& parents) {
  std::vector<std::uint32_t> eleves;
  zem::WinRelationRessourceEleve::ParcourirElevesDeLaClasse(classe, [&] {
    eleves.push_back(zem::WinRelationRessourceEleve::Unite().Tampon()->NumeroEleve);
    return eleves.size() >= 2;
  });
  for (const std::uint32_t eleve : eleves) {
    if (!zem::WinEleveConseil::CreerEleveConseil(zem::WinEleve::NomPrenomEleve(eleve), classe) ||
        !zem::WinEleveConseil::ModifierEleveEleveConseilCourant(eleve))
      return false;
  }
  if (eleves.empty() || !zem::WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleves[0]))
    return true;
  const std::uint32_t responsable = zem::WinResponsablesEleve::Responsable1ResponsablesEleveCourant();
  if (responsable == 0) return true;
  if (!zem::WinParentDEleveConseil::ChercherParentDeResponsable(responsable) &&
      !zem::WinParentDEleveConseil::CreerParentDEleveConseilDeResponsable(responsable))
    return false;
  parents[classe] = zem::WinParentDEleveConseil::Unite().NumeroCourant();
  return true;
}

// E-mail addresses in a reserved domain for a third of the teachers and of
// the guardians, so that the timetables and letters can be mailed to a
// local test server.
bool AdressesElectroniques(const zem::generateur::TBaseGeneree& base) {
  for (std::size_t i = 0; i < base.Professeurs.size(); i += 3)
    if (!zem::WinProfesseur::ModifierEMailProfesseur(
            base.Professeurs[i], "prof" + std::to_string(i + 1) + "@example.org"))
      return false;
  for (std::size_t i = 0; i < base.Responsables.size(); i += 3)
    if (!zem::WinResponsable::ModifierEMailResponsable(
            base.Responsables[i], "famille" + std::to_string(i + 1) + "@example.org"))
      return false;
  return true;
}

// Some families whose two parents meet the teachers each on their own, so
// that the meetings' guardian tabs have two parents to show: one student in
// twenty-five of those with two parents, his meetings split between them as
// the student's sheet does when the box is ticked.
bool ParentsSepares(const zem::generateur::TBaseGeneree& base) {
  namespace RE = zem::WinResponsablesEleve;
  std::size_t avecDeux = 0;
  for (const std::uint32_t eleve : base.Eleves) {
    if (!RE::AllerAuxResponsablesDeLEleve(eleve)) continue;
    const zem::TResponsablesEleve& r = *RE::Unite().Tampon();
    if (r.Responsable1 == 0 || r.Responsable2 == 0 || avecDeux++ % 25 != 0) continue;
    if (!RE::ModifierRencontresSepareesResponsablesEleveCourant(true)) return false;
    zem::WinGenerationRencontre::AjusterRencontresSeparees(eleve);
  }
  return true;
}

// The first term's councils: a session of the week twelve weeks into the
// year, a council per class with its whole teaching team, two presidents
// taking the councils in turn, the class's two student delegates and one
// parent delegate, and the CPE convened to each.
bool SessionDeConseils() {
  namespace SC = zem::WinSessionConseil;
  namespace CC = zem::WinConseilDeClasse;
  const zem::TypeInfosBase& infos = zem::WinPreference::InfosBaseCourante();
  zem::TDateTime lundi = static_cast<double>(static_cast<std::int64_t>(infos.DateDebutAnnee) + 84);
  while (zem::DayOfWeek(lundi) != 2) lundi += 1;
  if (!SC::CreerSessionConseil("1er trimestre", lundi, lundi + 4)) return false;
  const std::uint32_t session = SC::Unite().NumeroCourant();
  // The hours of the session's places, as the session editor writes them
  // when a user creates a session: the councils' start times are read there.
  zem::WinAffSessionConseil::TEditionSession edition;
  if (!zem::WinAffSessionConseil::OuvrirEditionSession(session, false, edition)) return false;
  zem::WinAffSessionConseil::RegenererHorairesSession(edition);
  if (zem::WinAffSessionConseil::LibelleHoraire(session, 0, zem::WinHoraireSession::DebutDePlace)
          .empty())
    return false;
  zem::WinPeriodeSessionConseil::ChercherPeriodeSessionConseilDeLibelle("Trimestre 1");
  SC::ModifierPeriodeSessionConseilCourante(zem::WinPeriodeSessionConseil::Unite().NumeroCourant());
  zem::WinCoursGenantSession::AjouterCoursGenantsDeLaSessionCourante();
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  zem::WinClasse::Unite().Parcourir(0, [&] {
    if (!zem::WinClasse::EstClasseParDefaut()) p.Classes.push_back(zem::WinClasse::Unite().NumeroCourant());
    return false;
  });
  std::map<std::uint32_t, std::uint32_t> parents;
  for (const std::uint32_t classe : p.Classes)
    if (!DeleguesDeLaClasse(classe, parents)) return false;
  if (!CC::CreerConseilsDeSession(session, p)) return false;
  std::uint32_t presidents[2] = {};
  const char* noms[2] = {"Mme Lefèvre", "M. Garnier"};
  for (int i = 0; i < 2; ++i) {
    if (!zem::WinPresidentConseil::CreerPresidentConseil(noms[i])) return false;
    presidents[i] = zem::WinPresidentConseil::Unite().NumeroCourant();
  }
  if (!zem::WinAutreParticipantConseil::CreerAutreParticipantConseil("Mme Roux")) return false;
  const std::uint32_t cpe = zem::WinAutreParticipantConseil::Unite().NumeroCourant();
  std::size_t rang = 0;
  for (const std::uint32_t conseil : p.ConseilsCrees) {
    if (!zem::WinCours::AllerAuCours(CC::Unite().Vue()[conseil].Cours) ||
        !zem::WinCours::ModifierPresidentConseilCoursCourant(presidents[rang++ % 2]) ||
        !zem::WinConvocationConseil::CreerConvocation(conseil, 4, cpe))
      return false;
    // The parent delegate of the council's class.
    const auto parent = parents.find(CC::ClasseDuConseil(conseil));
    if (parent != parents.end() &&
        !zem::WinConvocationConseil::CreerConvocation(conseil, 3, parent->second))
      return false;
  }
  return true;
}

// The second term's councils sit in the afternoon, from 14h00 to 17h00,
// while lessons are held: a dozen classes' councils placed by the
// calculation, so that the teaching a session takes from the classes has
// something to show, alone or beside the first term's.
bool SecondeSessionDeConseils() {
  namespace SC = zem::WinSessionConseil;
  namespace CC = zem::WinConseilDeClasse;
  const zem::TypeInfosBase& infos = zem::WinPreference::InfosBaseCourante();
  zem::TDateTime lundi = static_cast<double>(static_cast<std::int64_t>(infos.DateDebutAnnee) + 168);
  while (zem::DayOfWeek(lundi) != 2) lundi += 1;
  if (!SC::CreerSessionConseil("2e trimestre", lundi, lundi + 4)) return false;
  const std::uint32_t session = SC::Unite().NumeroCourant();
  zem::WinAffSessionConseil::TEditionSession edition;
  if (!zem::WinAffSessionConseil::OuvrirEditionSession(session, true, edition)) return false;
  const std::int32_t pas = edition.PlacesParHeure;
  const std::int32_t debut = pas * (6 - edition.PremiereHeureAffichee);
  if (!zem::WinAffSessionConseil::ChangerPlageEdition(edition, debut, debut + 3 * pas)) return false;
  if (zem::WinPeriodeSessionConseil::ChercherPeriodeSessionConseilDeLibelle("Trimestre 2"))
    SC::ModifierPeriodeSessionConseilCourante(zem::WinPeriodeSessionConseil::Unite().NumeroCourant());
  zem::WinCoursGenantSession::AjouterCoursGenantsDeLaSessionCourante();
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  zem::WinClasse::Unite().Parcourir(0, [&] {
    if (!zem::WinClasse::EstClasseParDefaut() && p.Classes.size() < 12)
      p.Classes.push_back(zem::WinClasse::Unite().NumeroCourant());
    return false;
  });
  if (!CC::CreerConseilsDeSession(session, p)) return false;
  for (const std::uint32_t conseil : p.ConseilsCrees)
    if (!CC::ModifierEstExtraitConseil(conseil, true)) return false;
  zem::WinCalCn::CalculerConseils(session, nullptr);
  return true;
}

// Rules between subjects for a third of the classes, one kind after another
// (the same half-day, the same day, two days apart, a succession forbidden,
// a subject at most twice a half-day with itself, a couple at most three
// hours a day), so that the subjects' constraint screens and prints have
// something to show; false when a rule is refused.
bool ContraintesEntreMatieres(const std::vector<std::uint32_t>& classes,
                              const std::vector<std::uint32_t>& matieres) {
  namespace CM = zem::WinContrainteMatiereClasse;
  if (matieres.size() < 5) return true;
  const std::int32_t heure =
      std::max(zem::WinPreference::DimensionsGrille(zem::NetBase::BaseCourante).PlacesParHeure, 1);
  const std::size_t n = matieres.size();
  for (std::size_t i = 0; i < classes.size(); i += 3) {
    const std::size_t k = i / 3;
    const auto m = [&](std::size_t d) { return matieres[(k + d) % n]; };
    const struct {
      std::uint32_t a, b;
      std::uint8_t genre;
      std::int32_t max;
    } regles[] = {{m(0), m(1), 0, 0}, {m(1), m(2), 1, 0},         {m(2), m(3), 2, 0},
                  {m(3), m(4), 3, 0}, {m(0), m(0), 4, 2 * heure}, {m(4), m(1), 5, 3 * heure}};
    for (const auto& r : regles)
      if (!CM::CreerContrainteMatiereClasse(classes[i], r.a, r.b, r.genre, r.max, true, false))
        return false;
  }
  return true;
}

// Pedagogical weights of 2 and 3 for two subjects of the same classes (the
// second and third each class has), and the limits of a morning, an
// afternoon and a day, so that the weights' screen and print show levels,
// totals and classes over the limits.
void PoidsPedagogiques(const std::vector<std::uint32_t>& classes) {
  namespace RCM = zem::WinRelationClasseMatiere;
  for (std::size_t i = 0; i < classes.size(); i += 3) {
    std::vector<std::uint32_t> matieres;
    RCM::ParcourirMatieresDeLaClasse(classes[i], [&] {
      matieres.push_back(RCM::Unite().Tampon()->Matiere);
      return matieres.size() >= 3;
    });
    if (matieres.size() < 3) continue;
    zem::WinInfoPoids::ModifierPoidsDesRelations(2, {classes[i]}, {matieres[1]});
    zem::WinInfoPoids::ModifierPoidsDesRelations(3, {classes[i]}, {matieres[2]});
  }
  zem::TypeInfosBase& infos = zem::WinPreference::InfosBaseCourante();
  infos.LimitePoidsMatin = 12;
  infos.LimitePoidsApresMidi = 9;
  infos.LimitePoidsJournee = 18;
}

// The calculation of the sample's evening runs to its end, unwatched.
struct CalculMuet : zem::IObservateurCalculRencontres {
  void Progression(int) override {}
  bool Interrompu() override { return false; }
};
}  // namespace

int main(int argc, char** argv) {
  using namespace zem::generateur;
  // The folders asked for, taken out of the arguments.
  std::string dossierGep, dossierImport, fichierSTS, dossierSconet;
  std::vector<char*> arguments;
  bool anomaliesSTS = false, exportVS589 = false;
  for (int i = 0; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--anomalies-sts" || option == "--export-vs589") {
      (option == "--anomalies-sts" ? anomaliesSTS : exportVS589) = true;
      continue;
    }
    if ((option == "--gep" || option == "--import" || option == "--sts" || option == "--sconet") && i + 1 < argc &&
        argv[i + 1][0] != '-') {
      // Paths are absolute: the folder is named where the program was called.
      (option == "--gep"      ? dossierGep
       : option == "--sts"    ? fichierSTS
       : option == "--sconet" ? dossierSconet
                              : dossierImport) =
          std::filesystem::absolute(argv[++i]).string();
      continue;
    }
    arguments.push_back(argv[i]);
  }
  argc = static_cast<int>(arguments.size());
  argv = arguments.data();
  // An option is no file name: a base written to "--help" would help nobody.
  if (argc < 2 || argc > 4 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: %s <file.ZEM> [seed] [college|lycee] [--gep <folder>] [--import <folder>] "
                 "[--sts <file>] [--sconet <folder>] [--anomalies-sts] [--export-vs589]\n",
                 argv[0]);
    return 2;
  }
  const std::string fichier = argv[1];
  char* fin = nullptr;
  const std::uint64_t graine = argc > 2 ? std::strtoull(argv[2], &fin, 10) : 1;
  if (argc > 2 && (fin == argv[2] || *fin != '\0')) {
    std::fprintf(stderr, "the seed %s is not a number\n", argv[2]);
    return 2;
  }
  const std::string taille = argc > 3 ? argv[3] : "college";
  if (taille != "college" && taille != "lycee") {
    std::fprintf(stderr, "unknown size %s: college or lycee\n", taille.c_str());
    return 2;
  }
  // The units that keep settings in the base's ".CFG" too: the file is
  // written whole, as the program reads it.
  TProgrammeDeBase programme(zem::Modules::Concatener(
      {zem::ModulesCalendrier(), zem::ModulesDBase(), ModulesDesParametres()}));
  programme.NouvelleBase(0);
  TBaseGeneree base;
  std::string erreur;
  // The midday break a base made by the program gets once its day has its
  // times (noon), before the courses are placed: the closed Wednesday and
  // Saturday afternoons then start at its end, and no course is placed in
  // them (without it a half-day not worked closes the whole day). The day
  // takes first the times of a new base, from 8 o'clock.
  zem::Horaires::HorairesParDefaut();
  zem::WinDemiP::InitialiserDemiPension(zem::WinPreference::InfosBaseCourante());
  // The colours of weeks A and B a base made by the program gets, which the
  // fortnight displays and the calendar print show.
  zem::WinPreference::InfosBaseCourante().CouleursSemaines[0] = 234u | (190u << 8) | (56u << 16);
  zem::WinPreference::InfosBaseCourante().CouleursSemaines[1] = 153u | (201u << 8) | (255u << 16);
  // Every class keeps room for its courses, as a school's would.
  TTaille t = taille == "lycee" ? Lycee() : College();
  t.ChargeMax = ChargeExemple;
  if (!Generer(graine, t, base, &erreur)) {
    std::fprintf(stderr, "generation refused at %s\n", erreur.c_str());
    return 1;
  }
  if (!DonnerIdentiteEtablissement(taille == "lycee")) {
    std::fprintf(stderr, "the establishment's identity was refused\n");
    return 1;
  }
  // A collège's formations (the lycée has its own), with the services and
  // next year's structures they call for.
  if (taille == "college" && !AjouterFormations(base, &erreur)) {
    std::fprintf(stderr, "the formations were refused at %s\n", erreur.c_str());
    return 1;
  }
  // The structures counted, as the tests' bases are not: the random
  // coherence test changes a structure's counts through the bare setter.
  if (!CompterStructuresPrevisionnelles(&erreur)) {
    std::fprintf(stderr, "the structures' counts were refused at %s\n", erreur.c_str());
    return 1;
  }
  // Courses of several teachers, for their distribution by mode.
  if (!CoursAPlusieursProfesseurs(base, 8)) {
    std::fprintf(stderr, "the courses of several teachers were refused\n");
    return 1;
  }
  // Complex courses whose séances the editor personalises.
  if (!CoursComplexes(base, 2)) {
    std::fprintf(stderr, "the complex courses were refused\n");
    return 1;
  }
  // A public holiday and replacements taken earlier in the day than the
  // substitutes' own courses, which the course-start report shows.
  if (!RemplacementsEtJourFerie(base, 12)) {
    std::fprintf(stderr, "the replacements and the public holiday were refused\n");
    return 1;
  }
  // Absences for reasons of both statuses, replacements of every kind the
  // replacement summary counts, co-taught courses with a teacher absent:
  // what the absence prints show of a real school.
  if (!AbsencesDeLExemple(base, 4)) {
    std::fprintf(stderr, "the sample's absences were refused\n");
    return 1;
  }
  // The information texts and the room of several occurrences that the
  // timetable pages write.
  if (!DetailsEmploisDuTemps(base)) {
    std::fprintf(stderr, "the timetables' details were refused\n");
    return 1;
  }
  if (!GroupesDeSalles()) {
    std::fprintf(stderr, "the room groups were refused\n");
    return 1;
  }
  if (!AdressesElectroniques(base)) {
    std::fprintf(stderr, "the e-mail addresses were refused\n");
    return 1;
  }
  if (!SessionDeConseils()) {
    std::fprintf(stderr, "the class councils were refused\n");
    return 1;
  }
  if (!SecondeSessionDeConseils()) {
    std::fprintf(stderr, "the second term's councils were refused\n");
    return 1;
  }
  if (!ContraintesEntreMatieres(base.Classes, base.Matieres)) {
    std::fprintf(stderr, "the rules between subjects were refused\n");
    return 1;
  }
  const std::uint32_t soiree = SessionRencontresExemple();
  if (soiree == 0) {
    std::fprintf(stderr, "the meeting session was refused\n");
    return 1;
  }
  if (!ParentsSepares(base)) {
    std::fprintf(stderr, "the families meeting separately were refused\n");
    return 1;
  }
  // The evening placed as the placement window's calculation places it, so
  // that its grids and plannings have something to show.
  zem::WinCalculRencontres::CreerCalculateur();
  CalculMuet muet;
  zem::WinCalculRencontres::CalculateurRencontres().PlacerRencontresDeLaSession(soiree, muet, false);
  // On request, the courses made such as the service breakdown's export
  // takes, before the classes' subjects are taken from the courses left.
  if (exportVS589) {
    TCoursRetouches r;
    if (!RetirerCoursRefusesVS589(&r, &erreur)) {
      std::fprintf(stderr, "the courses the VS 5.8.9 export refuses were not changed: %s\n", erreur.c_str());
      return 1;
    }
    std::printf("%s: for the VS 5.8.9 export, %u teachers and %u rooms taken off, %u courses deleted\n",
                fichier.c_str(), r.Professeurs, r.Salles, r.Supprimes);
  }
  // Once more, now that every setting of the day stands.
  zem::WinDemiP::InitialiserDemiPension(zem::WinPreference::InfosBaseCourante());
  // The classes' subjects that the courses made, as a base made in the
  // program keeps them, so that their pedagogical weights can be given.
  zem::WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
  PoidsPedagogiques(base.Classes);
  // A third of the classes extracted, kept in the settings file the program
  // writes beside the base, so that the lists open on a selection.
  ExtraireUnTiersDesClasses(base.Classes);
  // The base written with its settings, and what it holds told.
  const auto ecrireBase = [&]() -> bool {
    if (!programme.Enregistrer(fichier)) {
      std::fprintf(stderr, "%s not written\n", fichier.c_str());
      return false;
    }
    EcrireParametresDeLaBase();
    // The courses as the calculation window counts them: every teaching course
    // of the base that is not a séance of another, the courses of several
    // teachers and the complex courses added after the generation included.
    std::uint32_t cours = 0, places = 0;
    zem::WinCours::Unite().Parcourir(0, [&] {
      const zem::TCours& c = *zem::WinCours::Unite().Tampon();
      if (c.StatutCours == zem::WinCours::Enseignement && c.Parente != zem::WinCours::CoursFils) {
        ++cours;
        if (zem::WinCours::EstPlace(c.Etat)) ++places;
      }
      return false;
    });
    std::printf("%s: %zu teachers, %zu classes, %zu students, %u courses (%u placed), %u links\n",
                fichier.c_str(), base.Professeurs.size(), base.Classes.size(), base.Eleves.size(),
                cours, places, base.Liens);
    std::printf("%s: %u meetings (%u placed)\n", fichier.c_str(),
                zem::WinRencontre::NombreDeRencontresDeLaSession(soiree),
                zem::WinRencontre::NombreDeRencontresPlaceesDeLaSession(soiree));
    return true;
  };
  // The national files of the same school.
  const auto ecrireFichiersNationaux = [&]() -> bool {
    if (!dossierGep.empty()) {
      if (!EcrireDossierGep(dossierGep, base, nullptr, &erreur)) {
        std::fprintf(stderr, "the GEP folder %s was not written: %s\n", dossierGep.c_str(), erreur.c_str());
        return false;
      }
      std::printf("%s: the GEP folder of the same school\n", dossierGep.c_str());
      const std::string deuxieme = DossierGepDeuxiemeEtablissement(dossierGep);
      if (!EcrireDossierGep(deuxieme, base, nullptr, &erreur, TDossierGep::DeuxiemeEtablissement)) {
        std::fprintf(stderr, "the GEP folder %s was not written: %s\n", deuxieme.c_str(), erreur.c_str());
        return false;
      }
      std::printf("%s: the GEP folder of a second establishment\n", deuxieme.c_str());
    }
    if (!fichierSTS.empty()) {
      if (!EcrireFichierSTSWeb(fichierSTS, base, &erreur)) {
        std::fprintf(stderr, "the STS-Web file %s was not written: %s\n", fichierSTS.c_str(), erreur.c_str());
        return false;
      }
      std::printf("%s: the STS-Web file of the same school\n", fichierSTS.c_str());
      const std::pair<TFichierSTSWeb, const char*> autres[] = {
          {TFichierSTSWeb::DeuxiemeEtablissement, "a second establishment"},
          {TFichierSTSWeb::MiseAJourEnseignants, "the teachers' update"}};
      for (const auto& [contenu, quoi] : autres) {
        const std::string nom = NomFichierSTSWeb(fichierSTS, contenu);
        if (!EcrireFichierSTSWeb(nom, base, &erreur, contenu)) {
          std::fprintf(stderr, "the STS-Web file %s was not written: %s\n", nom.c_str(), erreur.c_str());
          return false;
        }
        std::printf("%s: the STS-Web file of %s\n", nom.c_str(), quoi);
      }
    }
    return true;
  };
  if (anomaliesSTS) {
    if (!ecrireFichiersNationaux()) return 1;
    TAnomaliesSTSWeb anomalies;
    if (!AjouterAnomaliesSTSWeb(base, &anomalies, &erreur)) {
      std::fprintf(stderr, "the STS-Web anomalies were refused at %s\n", erreur.c_str());
      return 1;
    }
    if (!ecrireBase()) return 1;
    std::printf("%s: the anomalies the export to STS-Web reports\n", fichier.c_str());
  } else if (!ecrireBase() || !ecrireFichiersNationaux()) {
    return 1;
  }
  if (!dossierSconet.empty()) {
    if (!EcrireFichiersSconet(dossierSconet, base, nullptr, &erreur)) {
      std::fprintf(stderr, "the SCONET files %s were not written: %s\n", dossierSconet.c_str(), erreur.c_str());
      return 1;
    }
    std::printf("%s: the SCONET/BEE files of the same school (the export a month later in %s)\n",
                dossierSconet.c_str(), DossierMiseAJourSconet);
  }
  if (!dossierImport.empty()) {
    if (!EcrireFichiersImport(dossierImport, &erreur)) {
      std::fprintf(stderr, "the import files %s were not written: %s\n", dossierImport.c_str(), erreur.c_str());
      return 1;
    }
    std::printf("%s: the text files of the same school for Fichier > Import / Export > Importer en ASCII\n",
                dossierImport.c_str());
  }
  return 0;
}
