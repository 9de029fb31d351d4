// The tables of a base in their order, and whole bases through writing and
// reading: the tables whose units are written and those kept as file bytes.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "ConseilsDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "SallesDeTest.h"
#include "model/councils/WinConseilDeClasse.h"
#include "framework/TexteLocale.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinNomenclature.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationNomenclatureNiveau.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "model/relations/WinReseau.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinStatut.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/relations/WinTrajetSite.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// Tables are numbered from 1 to NombreTables() inclusive, while the vector returned counts from 0.
// Table 6 of the base is therefore noms[5], and table 143 is noms[142].
std::vector<std::string> NomsDesTables(const TNetBase& base) {
  std::vector<std::string> noms;
  for (std::int32_t i = 1; i <= base.NombreTables(); ++i) noms.push_back(base.Table(i)->Nom());
  return noms;
}

// Each test gets its own instance, hence its own folder, scripted answers and bases. Members are
// built in the order they are declared and destroyed in reverse, so bases_ goes away first, while
// the folder and the answers still exist. Keep bases_ last when adding a member.
class TablesDeLaBase : public ::testing::Test {
 protected:
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

// Compares three views of the table list: the static one from WinReseau::Tables(), the one a new
// base declares, and the one the same base holds after being declared again for another version.
// The order matters because table numbers follow it.
TEST_F(TablesDeLaBase, TheHundredAndFortyThreeTablesComeInTheirOrderEveryTime) {
  const auto tables = WinReseau::Tables();
  ASSERT_EQ(tables.size(), 143u);
  // insert() reports false in .second when the name is already there, so two names differing by
  // case alone would fail here. They have to differ once put in capitals because a base finds a
  // table whatever the case: the last check of this test looks up "civilite" in small letters.
  std::set<std::string> majuscules;
  for (const auto& t : tables) {
    EXPECT_TRUE(majuscules.insert(MajusculesAnsi(t.Nom)).second) << t.Nom;
    EXPECT_GT(t.Taille, 4u) << t.Nom;
  }
  TNetBase& base = bases_.Nouvelle();
  const std::vector<std::string> noms = NomsDesTables(base);
  // A fatal check, because the lines below index up to noms[138] and then compare with tables
  // position by position. With a shorter list they would read past the end.
  ASSERT_EQ(noms.size(), 143u);
  EXPECT_EQ(noms.front(), "GENREETABLISSEMENT");
  EXPECT_EQ(noms[5], "CIVILITE");
  EXPECT_EQ(noms[44], "PROFESSEUR");
  EXPECT_EQ(noms[87], "COURS");
  EXPECT_EQ(noms[138], "LettreType");
  EXPECT_EQ(noms.back(), "DerniereModifAbsenceCours");
  // The static list counts from 0 and the base from 1, hence i + 1. The declared size is compared
  // too, so a table in its right place but with another table's record size fails as well.
  for (std::size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(noms[i], tables[i].Nom);
    EXPECT_EQ(base.Table(static_cast<std::int32_t>(i + 1))->TailleDeclaree(), tables[i].Taille)
        << noms[i];
  }
  // Declared again, for another version: the same list in the same order.
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 0, 0);
  // The version is set just above because the declaration reads it to choose record sizes. The
  // base still holds 143 names afterwards, not 286: declaring replaces the earlier declaration
  // instead of adding to it.
  WinReseau::DeclarerTables();
  EXPECT_EQ(NomsDesTables(base), noms);
  // Table 6 is noms[5], CIVILITE. Both sides are pointers, so this checks that the search by name
  // and the access by number reach the same object.
  EXPECT_EQ(base.Table(6), base.TableParNom("civilite"));
}

// Sets the pattern of the round trip tests that follow: fill a base, save it, load the file into
// slot 1, check what was read, save again and compare the two files byte for byte. A field that
// was lost or altered on reading shows in the last comparison even if no other check names it.
TEST_F(TablesDeLaBase, AnEmptyBaseIsWrittenTheSameAfterBeingReadBack) {
  bases_.Nouvelle();
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Vide.ZEM")));
  // A copy and not a reference: the load below makes slot 1 the current base, and these values
  // must remain those of the base that was written.
  const TypeInfosBase parametres = WinPreference::InfosBaseCourante();
  // Read into another slot, whose parameters were others.
  WinPreference::InfosBase(1).PlacesParJour = 12;
  // The load makes slot 1 current, so the calls below that name no slot look at the base just
  // read. The 12 places put in that slot beforehand must give way to the value held by the file.
  ASSERT_TRUE(bases_.Charger(Fichier("Vide.ZEM"), 1));
  // No civility was created by this test: the five come with a new base. The file must bring back
  // exactly these, without a second set of defaults being added on top.
  EXPECT_EQ(WinCivilite::NombreDeCivilites(), 5u);
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinPreference::InfosBaseCourante().PlacesParJour, parametres.PlacesParJour);
  EXPECT_EQ(WinPreference::InfosBaseCourante().DateDebutAnnee, parametres.DateDebutAnnee);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Relue.ZEM")));
  const auto a = LireOctets(Fichier("Vide.ZEM"));
  const auto b = LireOctets(Fichier("Relue.ZEM"));
  // The bound is 20 + 276 + 143 × 208 = 30040 bytes, 208 being the step per table that
  // TailleDansLeFichier also walks by. The check is fatal because the next line reads bytes 8 to
  // 10.
  ASSERT_GT(a.size(), 20u + 276u + 143u * 208u);
  // The size is stored at offset 8 with its lowest byte first. Three bytes are put together, which
  // holds sizes below 16 MiB. For instance 70 17 00 in hexadecimal gives 0x1770, that is 6000,
  // which the strict comparison below would still refuse.
  const std::uint32_t tailleParametres = a[8] | a[9] << 8 | a[10] << 16;
  EXPECT_GT(tailleParametres, 6000u);  // the parameter block is in the file
  EXPECT_TRUE(a == b);
}

// Builds a parent course and its child, links them to a teacher, a room and a class, then adds a
// precision, availabilities and a room priority. These records refer to each other by record
// number, so the numbers must come back unchanged for the links to mean the same thing after
// reading.
TEST_F(TablesDeLaBase, RecordsOfTheCoursesTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  const std::uint32_t ponderation = InsererArticleDe("PONDERATION", 5);
  const std::uint32_t salle = NouvelleSalle("S8");
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  // Creating a record makes it the current one of its table. Its number has to be taken at once,
  // before another creation or move changes the current record. The same holds for each
  // NumeroCourant() kept in a variable in these tests.
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Hugo", "Victor"));
  const std::uint32_t hugo = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                   ponderation));
  const std::uint32_t pere = WinCours::Unite().NumeroCourant();
  // Tampon() is the buffer of the current record. Assigning its fields does not touch the table:
  // they go in with Xi::Modifier below, which must therefore run before the second course is
  // created.
  TCours* c = WinCours::Unite().Tampon();
  c->DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 52);
  c->Parente = WinCours::CoursPereDeFils;
  c->Place = 12;
  c->Etat = WinCours::Pose;
  // The quarter is exact in binary, so the value goes through a floating point field without
  // rounding and the byte comparison of the files stays meaningful.
  c->DerniereModif = 46001.25;
  // Bits 15 and 0 are both set. A reading that kept one byte of the two would give 0x01 or 0x80,
  // and the second file would differ from the first.
  c->InfosCours = 0x8001;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // Works on the current course, so it must come before the child is created. After the load the
  // last identifier is expected to be 1 although there are two courses: the child was not given
  // one, and the counter is found again from the file.
  WinCours::NouvelIdentifiantCoursCourant();
  ASSERT_TRUE(WinCours::CreerCours(WinCours::ConseilDeClasse, WinMatiere::NumeroMatiereParDefaut(),
                                   ponderation));
  const std::uint32_t fils = WinCours::Unite().NumeroCourant();
  WinCours::Unite().Tampon()->Parente = WinCours::CoursFils;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // The parent comes first and the child second. The check after the load goes the other way, from
  // the child to its parent, so swapping the arguments would be noticed.
  ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, fils));
  // The third argument goes with the kind of resource: 0 with the teacher, 4 with the room, 2 with
  // the class further down. CreerPrecision and CreerPriorite below use the same 4 for the room and
  // 0 for the teacher.
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(pere, hugo, 0,
                                                       TypeDomaineHebdomadaire::Intervalle(1, 9)));
  ASSERT_TRUE(WinRelationCoursRessource::ModifierNomGroupeRelationCourante("G2"));
  // The precision is attached to the relation between the course and the teacher. Its number is
  // taken now because the next call makes the room's relation the current one.
  const std::uint32_t lienHugo = WinRelationCoursRessource::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(pere, salle, 4,
                                                       TypeDomaineHebdomadaire::Intervalle(3, 52)));
  // Hugo takes the room of the course.
  ASSERT_TRUE(WinPrecision::CreerPrecision(lienHugo, pere, hugo, salle, 4));
  ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(3));
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(fils, classe, 2,
                                                       TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // Availabilities of every kind of owner.
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, hugo, 2, 3, 5,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 9)));
  // The braces list separate weeks, here 2, 4 and 52, whereas Intervalle(1, 9) covers every week
  // from 1 to 9. A domain with holes is thus written and read beside continuous ones.
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Classe, classe, 0, 0, 99,
                                                   TypeDomaineHebdomadaire{2, 4, 52}));
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Salle, salle, 4, 7, 7,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 52)));
  ASSERT_TRUE(WinPrioriteRessourceGroupeDeSalles::CreerPriorite(salle, hugo, 0, 3));
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Cours, pere, 1, 40, 45,
                                                   TypeDomaineHebdomadaire::Intervalle(5, 6)));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Cours.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Cours.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinCours::NombreDeCours(), 2u);
  // Three relations: parent with teacher, parent with room, child with class. The precision and
  // the room priority are counted in their own tables and add nothing here.
  EXPECT_EQ(WinRelationCoursRessource::NombreDeRelations(), 3u);
  EXPECT_EQ(WinDisponibilite::NombreDeDisponibilites(), 4u);
  EXPECT_EQ(WinPrioriteRessourceGroupeDeSalles::NombreDePriorites(), 1u);
  EXPECT_EQ(WinPrecision::NombreDePrecisions(), 1u);
  EXPECT_EQ(WinCours::CoursPereCours(fils), pere);
  EXPECT_EQ(WinCours::DernierIdentifiantCours(), 1u);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Cours2.ZEM")));
  // The counts above would miss a changed field, such as the group name or a domain of weeks.
  // Comparing whole files covers each byte written, in all the tables.
  EXPECT_TRUE(LireOctets(Fichier("Cours.ZEM")) == LireOctets(Fichier("Cours2.ZEM")));
}

// Fills the chain nomenclature, subject, teacher, and the tables that hang on a teacher: personal
// details, AHE hours, disciplinary pole, subjects for replacements. A record must exist before
// another refers to its number, which sets the order of the creations.
TEST_F(TablesDeLaBase, RecordsOfTheTeachersAndSubjectsTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  // Records of the tables they refer to that are not built yet.
  const std::uint32_t ahe = InsererArticleDe("AHE", 2);
  const std::uint32_t niveau = InsererArticleDe("NIVEAU", 3);
  const std::uint32_t ponderation = InsererArticleDe("PONDERATION", 5);
  // A number of 0 means that no record was made. One zero factor makes the product zero, so a
  // single check covers the three insertions.
  ASSERT_NE(ahe * niveau * ponderation, 0u);
  TNomenclature* n = WinNomenclature::Unite().Tampon();
  n->Libelle = "Sciences";
  ASSERT_TRUE(WinNomenclature::InsererNomenclatureCourante());
  const std::uint32_t sciences = WinNomenclature::Unite().NumeroCourant();
  TRelationNomenclatureNiveau* lien = WinRelationNomenclatureNiveau::Unite().Tampon();
  *lien = {};
  // The buffer was cleared on the line above. Without that, fields not set here would keep
  // whatever the buffer held before and be inserted with it.
  lien->Nomenclature = sciences;
  lien->Niveau = niveau;
  lien->Ponderation = ponderation;
  ASSERT_TRUE(WinRelationNomenclatureNiveau::InsererRelationNomenclatureNiveauCourante());
  ASSERT_TRUE(WinMatiere::CreerMatiere("PC", "Physique-chimie"));
  // Changes the current subject, the one just created. The nomenclature is passed by number, so it
  // had to be inserted first.
  ASSERT_TRUE(WinMatiere::ModifierNomenclatureMatiereCourante(sciences));
  const std::uint32_t physique = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  const std::uint32_t curie = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::ModifierMatiereProfesseurCourant(physique));
  ASSERT_TRUE(WinProfesseur::ModifierCommentaireProfesseurCourant("deux prix"));
  ASSERT_TRUE(WinProfesseur::ModifierDateNaissanceProfesseurCourant(24790.0));
  ASSERT_TRUE(WinProfesseur::ModifierAccepteSMSProfesseurCourant(true));
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseurCourant(6));
  // The personal details live in a table of their own. This call gives the current teacher a
  // record there and makes it current, which the next line needs to set the town. One such record
  // is expected after the load, for three teachers.
  ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
  ASSERT_TRUE(WinInfosProfesseur::ModifierVilleInfosProfesseurCourant("Paris"));
  ASSERT_TRUE(WinRelationProfAHE::CreerRelationProfAHE(curie, ahe, 120));
  ASSERT_TRUE(WinPoleDisciplinaire::CreerPoleDisciplinaire("Physique"));
  ASSERT_TRUE(WinPoleDisciplinaire::ModifierCoordinateurPoleDisciplinaireCourant(curie));
  ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(
      curie, WinPoleDisciplinaire::Unite().NumeroCourant()));
  ASSERT_TRUE(WinRelationRemplacantMatiere::CreerRelation(curie, physique));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Professeurs.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Professeurs.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  // The test creates a single teacher: the other two are already there in a new base. Totals in
  // these tests count such default records as well as the created ones.
  EXPECT_EQ(WinProfesseur::NombreDeProfesseurs(), 3u);
  EXPECT_EQ(WinRelationProfAHE::NombreDeRelationsProfAHE(), 1u);
  EXPECT_EQ(WinInfosProfesseur::NombreDeInfosProfesseurs(), 1u);
  EXPECT_EQ(WinRelationRemplacantMatiere::NombreDeRelations(), 1u);
  EXPECT_TRUE(WinRelationRemplacantMatiere::ExisteRelation(curie, physique));
  EXPECT_EQ(WinRelationNomenclatureNiveau::NombreDeRelationsNomenclatureNiveau(), 1u);
  ASSERT_TRUE(WinPoleDisciplinaire::AllerAuPoleDisciplinaireDeLibelle("Physique"));
  // Follows the number stored in the pole to the teacher's table and compares the name. A number
  // that was kept but now led to another teacher would fail here.
  EXPECT_EQ(
      WinProfesseur::NomProfesseur(WinPoleDisciplinaire::CoordinateurPoleDisciplinaireCourant()),
      "Curie");
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Professeurs2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Professeurs.ZEM")) == LireOctets(Fichier("Professeurs2.ZEM")));
}

// Saves two calendars with their periods, alternations and public holidays, then also checks what
// is worked out when the base is opened: the weeks of the school year and the holiday weeks, kept
// outside these tables.
TEST_F(TablesDeLaBase, TheCalendarsOfABaseGoThroughWritingAndReadingUnchanged) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestriel", WinCalendrier::ModeleTrimestriel, 1));
  const std::uint32_t trimestriel = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Collège", WinCalendrier::ModelePersonnalise, 2));
  const std::uint32_t college = WinCalendrier::Unite().NumeroCourant();
  // Each calendar gets its default links between alternations and periods before any period is
  // created. The function gives no result to check, so the number of links is noted further down
  // and compared after the load.
  for (std::uint32_t c : {trimestriel, college})
    WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(c);
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(trimestriel));
  ASSERT_TRUE(
      WinPeriode::CreerPeriode("Stage", TypeDomaineHebdomadaire::Intervalle(20, 22), college));
  ASSERT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(true));
  // A new alternation with no week at all: an empty domain has to go through the file like any
  // other.
  ASSERT_TRUE(WinAlternance::CreerAlternance("Lab", 3, 1, TypeDomaineHebdomadaire{}));
  WinJourFerie::CreerJoursFeriesDeLAnnee(false);
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(EncodeDate(2025, 10, 20), EncodeDate(2025, 10, 31)));
  // These totals depend on how many records the default creations above make, so they are noted
  // before saving instead of being written as fixed numbers.
  const std::uint32_t periodes = WinPeriode::NombreDePeriodes(),
                      liens = WinRelationAlternancePeriodeCalendrier::NombreDeRelations(),
                      feries = WinJourFerie::NombreDeJoursFeries();
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Calendriers.ZEM")));

  ASSERT_TRUE(bases_.Charger(Fichier("Calendriers.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinCalendrier::NombreDeCalendriers(), 2u);
  EXPECT_EQ(WinPeriode::NombreDePeriodes(), periodes);
  EXPECT_EQ(WinAlternance::NombreDAlternances(), 12u);
  EXPECT_EQ(WinRelationAlternancePeriodeCalendrier::NombreDeRelations(), liens);
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), feries);
  // Finding the period also makes it the current one. The next two checks read that period, its
  // closed state and its calendar, so they must come after.
  EXPECT_TRUE(WinPeriode::AllerALaPeriodeDeDomaineEtLibelle(
      TypeDomaineHebdomadaire::Intervalle(20, 22), "Stage"));
  EXPECT_TRUE(WinPeriode::EstClotureePeriodeCourante());
  EXPECT_TRUE(WinPeriode::PeriodeCouranteDansCalendrier(WinCalendrier::NumeroCalendrierDeRang(2)));
  // The weeks of the year (44, from 1 September 2025) and its holiday weeks
  // (the autumn holiday's week, and those after the year) computed on opening.
  EXPECT_EQ(WinDomaine::SemainesDeLAnnee, TypeDomaineHebdomadaire::Intervalle(1, 44));
  // The year starts on Monday 1 September 2025, so week 8 starts 49 days later, on 20 October, the
  // first day of the holiday created above. Week 7 ends just before it and must stay out. Week 45
  // lies after the 44 weeks of the year.
  EXPECT_TRUE(WinPreference::InfosBaseCourante().SemainesFeriees.Contient(8));
  EXPECT_TRUE(WinPreference::InfosBaseCourante().SemainesFeriees.Contient(45));
  EXPECT_FALSE(WinPreference::InfosBaseCourante().SemainesFeriees.Contient(7));
  // The braces form a list whose element type is deduced, so the five functions must share one
  // signature. They run before the second save: if one of them changed a table, the comparison of
  // the files would show it.
  for (const auto& verifier :
       {&WinCalendrier::VerifierTableCalendrier, &WinPeriode::VerifierTablePeriode,
        &WinAlternance::VerifierTableAlternance,
        &WinRelationAlternancePeriodeCalendrier::VerifierTableRelation,
        &WinJourFerie::VerifierTableJourFerie})
    EXPECT_TRUE(verifier(false, false));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Calendriers2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Calendriers.ZEM")) == LireOctets(Fichier("Calendriers2.ZEM")));
}

// Covers the small tables other records point to: grades, contracts, disciplines, countries,
// statuses and the like. Several values are chosen at the edge: empty texts, a negative number,
// accented letters.
TEST_F(TablesDeLaBase, RecordsOfTheReferenceTablesAreReadBackAndWrittenTheSame) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinGrade::CreerGrade("Certifié"));
  ASSERT_TRUE(WinNatureSupport::CreerNatureSupport("Poste"));
  ASSERT_TRUE(WinModaliteService::CreerModaliteService("Temps partagé"));
  ASSERT_TRUE(WinModaliteAffectation::CreerModaliteAffectation("A l'année"));
  ASSERT_TRUE(WinFonctionProf::CreerFonctionProf("DOCUMENT"));
  ASSERT_TRUE(WinContrat::CreerContrat("C"));
  TAHE* ahe = WinAHE::Unite().Tampon();
  // The buffer is reset before the fields are set, so those not named here take their initial
  // values rather than what an earlier record left there.
  WinAHE::InitialiserAHE(*ahe);
  ahe->Code = "ARA";
  ahe->Libelle = "INDET";
  ahe->Genre = WinAHE::GenreAcademie;
  ahe->DepuisGEP = true;
  ASSERT_TRUE(WinAHE::InsererAHECourant());
  ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("L0201"));
  const std::uint32_t lettresGEP = WinDisciplineGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("LETTRES"));
  ASSERT_TRUE(WinDiscipline::ModifierDisciplineGEPDisciplineCourante(lettresGEP));
  // A negative value, expected again as -90 after the load: the field must keep its sign through
  // the file.
  ASSERT_TRUE(WinDiscipline::ModifierRestitutionMoyensDisciplineCourante(-90));
  ASSERT_TRUE(WinLibelleCours::CreerLibelleCours("Soutien"));
  ASSERT_TRUE(WinStatut::CreerStatut("Contractuel", WinStatut::StatutProvisoire, false));
  ASSERT_TRUE(WinVille::CreerVille("Orsay"));
  ASSERT_TRUE(WinPays::CreerPays("France", "Française", "FRA"));
  // This country has a code but no nationality, and the next one has neither. All three must be
  // kept, so empty texts neither block the creation nor make two countries count as one.
  ASSERT_TRUE(WinPays::CreerPays("Antarctique", "", "ATA"));
  ASSERT_TRUE(WinPays::CreerPays("Monaco", "", ""));
  ASSERT_TRUE(WinRegime::CreerRegime("Interne-externe"));
  ASSERT_TRUE(WinRegime::ModifierCodeGEPRegimeCourant("4"));
  ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("LIB", "Sorties libres"));
  ASSERT_TRUE(WinMotifAbsence::CreerMotifAbsence(0x00123456, 1, "Grève"));
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Durand"));
  ASSERT_TRUE(WinPresidentConseil::ModifierCivilitePresidentConseilCourant(3));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Reference.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Reference.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinGrade::NombreDeGrades(), 4u);
  EXPECT_EQ(WinPays::NombreDePays(), 3u);
  // Created as "LETTRES" and looked for as "Lettres": the search by name ignores case. It also
  // makes the discipline current for the checks that follow.
  ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("Lettres"));
  EXPECT_EQ(WinDiscipline::RestitutionMoyensDisciplineCourante(), -90);
  EXPECT_EQ(WinDiscipline::IdentDiscipline(WinDiscipline::Unite().NumeroCourant()), 2u);
  // The discipline stores the number of a record in the GEP table, not its code. Reading "L0201"
  // through that number shows that both tables came back in step.
  EXPECT_EQ(WinDisciplineGEP::NomDisciplineGEP(WinDiscipline::DisciplineGEPDisciplineCourante()),
            "L0201");
  ASSERT_TRUE(WinPresidentConseil::AllerAuPresidentConseilDeNom("durand"));
  // The president was given civility number 3, whose label is "Mlle". The other tests give the
  // labels of two more of the default civilities: 2 is "M." and 4 is "Mme".
  EXPECT_EQ(WinPresidentConseil::LibelleCivilitePresidentConseilCourant(), "Mlle");
  ASSERT_TRUE(WinAHE::AllerAuAHEDeCodeLibelle("ARA", "INDET"));
  EXPECT_TRUE(WinAHE::EstAHEIndetermine());
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Reference2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Reference.ZEM")) == LireOctets(Fichier("Reference2.ZEM")));
}

// Starts from the small school built by EcoleDeTest and changes one class, one part and one group,
// so that their references to other tables are filled in before the base is saved.
TEST_F(TablesDeLaBase, RecordsOfTheClassesPartsAndGroupsTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  EcoleDeTest e;
  ASSERT_TRUE(e.Construire());
  // Records of the tables they refer to that are not built yet.
  const std::uint32_t calendrier = CalendrierDeTest("Annuel", 1);
  const std::uint32_t niveau = InsererArticleDe("NIVEAU", 3);
  const std::uint32_t division = InsererArticleDe("DIVISIONGEP", 4);
  const std::uint32_t etablissement = EtablissementDeTest(1);
  const std::uint32_t groupeGEP = InsererArticleDe("GROUPEGEP", 6);
  // Gives 0 when the creation fails, the same value as a failed InsererArticleDe, so that the
  // check of the product below catches this case as well.
  const std::uint32_t contrat =
      WinContrat::CreerContrat("C") ? WinContrat::Unite().NumeroCourant() : 0;
  ASSERT_NE(calendrier * niveau * division * etablissement * groupeGEP * contrat, 0u);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  const std::uint32_t curie = WinProfesseur::Unite().NumeroCourant();
  // The Modifier... calls act on the current class. The building of the school may have left
  // another one current, so the test goes to 6A explicitly first, and does likewise for the part
  // and the group.
  ASSERT_TRUE(WinClasse::AllerALaClasse(e.c6A));
  ASSERT_TRUE(WinClasse::ModifierInfosClasseCourante("bilangue"));
  ASSERT_TRUE(WinClasse::ModifierEffectifClasseCourante(29));
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasseCourante(8));
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresMatinClasseCourante(5));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(calendrier));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasseCourante(niveau, false));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(curie));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
  ASSERT_TRUE(WinClasse::ModifierNomDivisionGEPClasseCourante("6EME A"));
  ASSERT_TRUE(WinClasse::ModifierEtablissementClasseCourante(etablissement));
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e.g1));
  ASSERT_TRUE(WinPartieDeClasse::ModifierHorsEnseignementPartieDeClasseCourante(true));
  ASSERT_TRUE(WinPartieDeClasse::ModifierDivisionGEPPartieDeClasseCourante(division));
  ASSERT_TRUE(WinRelationPartiesDeClasse::ModifierObligatoireRelationsPartiesDeClasse(
      e.g1, e.anglais, true));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e.euro));
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(groupeGEP));
  ASSERT_TRUE(WinGroupe::ModifierContratGroupeCourant(contrat));
  ASSERT_TRUE(WinGroupe::ModifierCreeParRepartitionGroupeCourant(true));
  ASSERT_TRUE(WinMatiere::CreerMatiere("AN", "Anglais"));
  // Uses the current subject, which is the one created just before. Another creation put between
  // the two lines would link the group to the wrong subject.
  ASSERT_TRUE(WinRelationGroupeMatiere::CreerRelationGroupeMatiere(
      e.euro, WinMatiere::Unite().NumeroCourant()));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Classes.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Classes.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  // The 3 classes, 2 partitions, 4 parts and 3 groups come from EcoleDeTest, as this test creates
  // none of them. A change to that school changes these totals. The single link between group and
  // subject is the one made above.
  EXPECT_EQ(WinClasse::NombreDeClasses(), 3u);
  EXPECT_EQ(WinPartition::NombreDePartitions(), 2u);
  EXPECT_EQ(WinPartieDeClasse::NombreDePartiesDeClasse(), 4u);
  EXPECT_EQ(WinRelationPartiesDeClasse::NombreDeRelationsPartiesDeClasse(), 8u);
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), 3u);
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeRelationsGroupeComposante(), 3u);
  EXPECT_EQ(WinRelationGroupeMatiere::NombreDeRelationsGroupeMatiere(), 1u);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6A"));
  // The class holds the number of its main teacher. It is read directly from the record and turned
  // into a name, which ties the class table to the teacher table after the load.
  EXPECT_EQ(WinProfesseur::NomProfesseur(WinClasse::Unite().Tampon()->ProfPrincipal), "Curie");
  EXPECT_EQ(WinClasse::InfosClasseCourante(), "bilangue");
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Classes2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Classes.ZEM")) == LireOctets(Fichier("Classes2.ZEM")));
}

// Builds a tree of rooms on two sites. "Batiment" holds "Sciences" and "B12", and "Sciences" holds
// "Labo", so that both the links and what a room gets from the groups above it can be checked
// after reading.
TEST_F(TablesDeLaBase, RecordsOfTheRoomsAndSitesTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0x00FF00));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  // With the default site and the annexe there are two sites, and two journeys are expected after
  // the load. They must exist before the next line can go to one of them and change its duration.
  WinTrajetSite::CreerTousLesTrajetsSites();
  ASSERT_TRUE(WinTrajetSite::AllerAuTrajetSite(annexe, WinSite::NumeroSiteParDefaut()));
  ASSERT_TRUE(WinTrajetSite::ModifierDureeTrajetSiteCourant(15));
  const std::uint32_t gep = InsererArticleDe("SALLEGEP", 6);
  const std::uint32_t batiment = NouvelleSalle("Batiment", 5, 20);
  const std::uint32_t sciences = NouvelleSalle("Sciences", 2, 24);
  const std::uint32_t labo = NouvelleSalle("Labo", 1, 30);
  // "Labo" was created last, so it is the current room and gets this link and the comment.
  // Creating the rooms in another order would give them to another room, and the check on
  // "paillasses" would fail.
  ASSERT_TRUE(WinSalle::ModifierSalleGEPSalleCourante(gep));
  ASSERT_TRUE(WinSalle::ModifierInfosSalleCourante("paillasses"));
  AjouterAuGroupe(batiment, sciences);
  AjouterAuGroupe(sciences, labo);
  AjouterAuGroupe(batiment, NouvelleSalle("B12", 1, 26));
  // The site is given to the top group alone, once the tree is complete. It has to reach the rooms
  // below at every level: the test later reads it from "Labo", two levels down.
  ASSERT_TRUE(WinSalle::ModifierSiteSalle(batiment, annexe));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Salles.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Salles.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinSite::NombreDeSites(), 2u);
  EXPECT_EQ(WinTrajetSite::NombreDeTrajetsSites(), 2u);
  // Four rooms are created here and one is there from the start. The three relations counted next
  // are the three calls to AjouterAuGroupe.
  EXPECT_EQ(WinSalle::NombreDeSalles(), 5u);
  EXPECT_EQ(WinRelationSalles::NombreDeRelationsSalles(), 3u);
  ASSERT_TRUE(WinSalle::AllerALaSalleDeNom("Labo"));
  EXPECT_EQ(WinSalle::InfosSalleCourante(), "paillasses");
  EXPECT_EQ(WinSalle::SiteSalleCourante(), annexe);
  // Climbs from the current room, "Labo", through "Sciences" to "Batiment". Stopping at the direct
  // parent would give "Sciences" and fail.
  EXPECT_EQ(WinRelationSalles::GroupeDeSallesRacineDeLaSalleCourante(), batiment);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Salles2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Salles.ZEM")) == LireOctets(Fichier("Salles2.ZEM")));
}

// Fills a student's record with as many references as possible: place and country of birth, town,
// MEF, GEP student. The records referred to are created first, and their numbers are kept for the
// student.
TEST_F(TablesDeLaBase, RecordsOfTheStudentsAndGEPTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinPays::CreerPays("Pologne", "polonaise", "PL"));
  const std::uint32_t pologne = WinPays::Unite().NumeroCourant();
  ASSERT_TRUE(WinLieu::CreerLieu("Varsovie"));
  ASSERT_TRUE(WinLieu::ModifierPaysLieuCourant(pologne));
  const std::uint32_t varsovie = WinLieu::Unite().NumeroCourant();
  ASSERT_TRUE(WinVille::CreerVille("Paris"));
  const std::uint32_t paris = WinVille::Unite().NumeroCourant();
  const std::uint32_t niveau = InsererArticleDe("NIVEAU", 3);
  const std::uint32_t mefGEP = InsererArticleDe("MEFGEP", 4);
  const std::uint32_t eleveGEP = InsererArticleDe("ELEVEGEP", 5);
  const std::uint32_t professeurGEP = InsererArticleDe("PROFESSEURGEP", 6);
  ASSERT_NE(niveau * mefGEP * eleveGEP * professeurGEP, 0u);
  ASSERT_TRUE(WinMEF::CreerMEF("2GT", "A", "2NDE", "SECONDE GENERALE", true));
  ASSERT_TRUE(WinMEF::ModifierNiveauMEFCourant(niveau));
  ASSERT_TRUE(WinMEF::ModifierMEFGEPMEFCourant(mefGEP));
  ASSERT_TRUE(WinMEF::ModifierEffectifMEFMEFCourant(240));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  const std::uint32_t division = DivisionGEPDeTest("2NDE A");
  // The helper gives back a number. The changes below work on the current division, so the test
  // goes to that record itself instead of relying on the helper to have left it current.
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(division));
  ASSERT_TRUE(WinDivisionGEP::ModifierEffectifDivisionGEPCourante(31));
  ASSERT_TRUE(WinDivisionGEP::ModifierProfPrincipalDivisionGEPCourante(professeurGEP));
  ASSERT_TRUE(WinDivisionGEP::ModifierANFFDivisionGEPCourante("AB12"));
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, mefGEP));
  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(EtablissementDeTest(1), "LATIN"));
  ASSERT_TRUE(WinGroupeGEP::ModifierTraiteGroupeGEPCourant(true));
  // The reference names the shared buffer of the student table, not a separate student.
  // InitialiserEleve must come first, and the fields set after it enter the table with
  // InsererEleveCourant. From then on the student is changed through the Modifier... calls.
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Curie";
  e.Prenom = "Ève";
  e.Date = 40000;
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  ASSERT_TRUE(WinEleve::ModifierPrenom2EleveCourant("Marie"));
  ASSERT_TRUE(WinEleve::ModifierPrenom3EleveCourant("Denise"));
  ASSERT_TRUE(WinEleve::ModifierNumeroNationalEleveCourant("1234567890A"));
  ASSERT_TRUE(WinEleve::ModifierLieuEleveCourant(varsovie));
  ASSERT_TRUE(WinEleve::ModifierPaysEleveCourant(pologne));
  ASSERT_TRUE(WinEleve::ModifierSexeEleveCourant(1));
  ASSERT_TRUE(WinEleve::ModifierMEFEleveCourant(mef));
  ASSERT_TRUE(WinEleve::ModifierRedoublantEleveCourant(true));
  ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant("2NDE A"));
  ASSERT_TRUE(WinEleve::ModifierEleveGEPEleveCourant(eleveGEP));
  ASSERT_TRUE(WinEleve::ModifierEmailEleveCourant("eve@lycee.fr"));
  ASSERT_TRUE(WinEleve::ModifierTelephoneEleveCourant("0601020304"));
  ASSERT_TRUE(WinEleve::ModifierAvecSMSEleveCourant(true));
  ASSERT_TRUE(WinEleve::ModifierAdresse1EleveCourant("1 rue Pierre"));
  ASSERT_TRUE(WinEleve::ModifierCodePostalEleveCourant("75005"));
  ASSERT_TRUE(WinEleve::ModifierVilleEleveCourant(paris));
  ASSERT_TRUE(WinEleve::ModifierNumeroDansEtablissementEleveCourant("00042"));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Eleves.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Eleves.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinEleve::NombreDEleves(), 1u);
  EXPECT_EQ(WinLieu::NombreDeLieux(), 1u);
  EXPECT_EQ(WinMEF::NombreDeMEF(), 1u);
  EXPECT_EQ(WinDivisionGEP::NombreDeDivisionsGEP(), 1u);
  EXPECT_EQ(WinGroupeGEP::NombreDeGroupesGEP(), 1u);
  EXPECT_EQ(WinRelationDivisionMEFGEP::NombreDeRelationsDivisionMEFGEP(), 1u);
  // The national number serves as a search key here. Finding the student makes it current, which
  // the three checks below depend on.
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNumeroNational("1234567890A"));
  // The record holds a number and the function gives the name found in the table of places. The
  // town on the next line works the same way with its own table.
  EXPECT_EQ(WinEleve::LieuEleveCourant(), "Varsovie");
  EXPECT_EQ(WinEleve::VilleEleveCourant(), "Paris");
  EXPECT_EQ(WinEleve::Unite().Tampon()->NomDivisionGEP.str(), "2NDE A");
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Eleves2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Eleves.ZEM")) == LireOctets(Fichier("Eleves2.ZEM")));
}

// Covers a student with two parents, the options chosen and a family of students. The parents are
// linked in the opposite order to their creation, so that a mix-up between rank and record number
// can be seen.
TEST_F(TablesDeLaBase, RecordsOfTheParentsStudentsSubjectsAndFamiliesTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinVille::CreerVille("Sceaux"));
  const std::uint32_t sceaux = WinVille::Unite().NumeroCourant();
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Curie";
  e.Prenom = "Ève";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinResponsable::CreerResponsable("Curie", "Pierre", "8 rue des Sablons", 2));
  const std::uint32_t pierre = WinResponsable::Unite().NumeroCourant();
  ASSERT_TRUE(WinResponsable::ModifierAdresse2ResponsableCourant("Bâtiment B"));
  ASSERT_TRUE(WinResponsable::ModifierCodePostalResponsableCourant("92330"));
  ASSERT_TRUE(WinResponsable::ModifierVilleResponsableCourant(sceaux));
  ASSERT_TRUE(WinResponsable::ModifierEMailResponsableCourant("pierre@curie.fr"));
  ASSERT_TRUE(WinResponsable::ModifierTelephoneResponsableCourant("0102030405"));
  ASSERT_TRUE(WinResponsable::ModifierTelephonePortableResponsableCourant("0602030405"));
  ASSERT_TRUE(WinResponsable::ModifierAutreTelephoneResponsableCourant("0702030405"));
  ASSERT_TRUE(WinResponsable::ModifierAvecSMSResponsableCourant(true));
  ASSERT_TRUE(WinResponsable::CreerResponsable("Curie", "Marie", "8 rue des Sablons", 4));
  const std::uint32_t marie = WinResponsable::Unite().NumeroCourant();
  ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(eve));
  // The second parent created becomes the first responsible person, and the other way round. If
  // the two fields were swapped on reading, responsible 2 would no longer be "M. Pierre Curie"
  // below.
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(marie));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(pierre));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ConvoqueResponsablesEleveCourant(true));
  ASSERT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
  ASSERT_TRUE(WinResponsablesEleve::ModifierNumeroEREGEPResponsablesEleveCourant(4242));
  ASSERT_TRUE(WinMatiere::CreerMatiere("LA", "Latin"));
  ASSERT_TRUE(WinRelationMatiereEleve::CreerRelationMatiereEleve(
      WinMatiere::Unite().NumeroCourant(), eve, 3));
  ASSERT_TRUE(WinFamille::CreerFamille("Options", WinFamille::FamEleve));
  ASSERT_TRUE(WinSousFamille::CreerSousFamille("Latinistes", WinFamille::Unite().NumeroCourant()));
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(WinSousFamille::Unite().NumeroCourant(), eve));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Parents.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Parents.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinResponsable::NombreDeResponsables(), 2u);
  EXPECT_EQ(WinResponsablesEleve::NombreDeResponsablesEleves(), 1u);
  EXPECT_EQ(WinRelationMatiereEleve::NombreDeRelationsMatiereEleve(), 1u);
  // Asks for the sub-families of family number 1, the one created above: the sub-family must still
  // point to it after the load.
  EXPECT_EQ(WinSousFamille::NombreDeSousFamillesDeFamille(1), 1u);
  EXPECT_EQ(WinRelationFamille::NombreDeRelationsFamille(), 1u);
  ASSERT_TRUE(WinEleve::AllerAuEleve(1));
  // Starts from the current student, which is why the test goes to student 1 just before. It makes
  // the second parent current, and the name, town and telephone checked next are read from there.
  ASSERT_TRUE(WinResponsable::AllerAuResponsable2DeLEleveCourant());
  EXPECT_EQ(WinResponsable::NomCompletResponsableCourant(), "M. Pierre Curie");
  EXPECT_EQ(WinResponsable::VilleResponsableCourant(), "Sceaux");
  EXPECT_EQ(WinResponsable::AutreTelephoneResponsableCourant(), "0702030405");
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Parents2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Parents.ZEM")) == LireOctets(Fichier("Parents2.ZEM")));
}

// Checks the two kinds of hierarchy of this area: services grouped under a parent service, and
// structures linked to services of a planned class through a table of relations.
TEST_F(TablesDeLaBase, RecordsOfTheServicesAndPlannedClassStructuresGoThroughUnchanged) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATH", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Noether", "Emmy"));
  const std::uint32_t noether = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1500"));
  const std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
  // A group of two children and a standalone service.
  namespace SR = WinServiceRepartition;
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths));
  // Must be taken before the loop, since each child created there becomes the current service in
  // turn. Both children need the parent's number.
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  ASSERT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(noether));
  // Each child is created with false and the parent's number, the parent and the standalone
  // service with true and 0. This makes the four services counted after the load: one parent, two
  // children, one standalone.
  for (const std::int32_t duree : {150, 50}) {
    ASSERT_TRUE(SR::CreerServiceRepartition(false, pere, maths));
    ASSERT_TRUE(SR::ModifierDureeServiceServiceRepartitionCourant(duree));
  }
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
  ASSERT_TRUE(SR::ModifierDisciplineServiceRepartitionCourant(discipline));
  ASSERT_TRUE(SR::ModifierProfInitialServiceRepartitionCourant(noether));
  // Structures of two services of a planned class.
  namespace SC = WinStructureClassePrev;
  namespace RS = WinRelationStructureServiceClassePrev;
  ASSERT_TRUE(WinClassePrev::CreerClassePrev("2nde A"));
  const std::uint32_t classePrev = WinClassePrev::Unite().NumeroCourant();
  ASSERT_TRUE(WinServiceClassePrev::CreerServiceClassePrev(0, classePrev, maths, 0));
  const std::uint32_t s1 = WinServiceClassePrev::Unite().NumeroCourant();
  // Created with the same arguments as the first service. The two remain separate records with
  // separate numbers, which the three relations below need.
  ASSERT_TRUE(WinServiceClassePrev::CreerServiceClassePrev(0, classePrev, maths, 0));
  const std::uint32_t s2 = WinServiceClassePrev::Unite().NumeroCourant();
  ASSERT_TRUE(SC::CreerStructureClassePrev(discipline, SC::GenreReduite, 3));
  const std::uint32_t reduite = SC::Unite().NumeroCourant();
  ASSERT_TRUE(SC::ModifierEffectifStructureClassePrevCourante(31));
  ASSERT_TRUE(
      SC::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(), SC::GenreClasse, 1));
  const std::uint32_t classe = SC::Unite().NumeroCourant();
  // The first structure is linked to s1 and s2, the second to s2 alone. That makes three relations
  // in all and two for the first structure, the figure NombreDeServicesDeLaStructureCourante()
  // must find.
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(reduite, s1));
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(reduite, s2));
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(classe, s2));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Services.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Services.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(SR::NombreDeServicesRepartition(), 4u);
  EXPECT_EQ(SC::NombreDeStructuresClassePrev(), 2u);
  EXPECT_EQ(RS::NombreDeRelationsStructureServiceClassePrev(), 3u);
  // Goes through the identifier of the structure instead of its record number, and makes it
  // current. The headcount, the discipline and the number of services checked next all belong to
  // that structure.
  ASSERT_TRUE(SC::AllerALaStructureClassePrevDIdent(SC::IdentStructureClassePrev(reduite)));
  EXPECT_EQ(SC::EffectifStructureClassePrevCourante(), 31);
  EXPECT_EQ(WinDiscipline::NomDiscipline(SC::DisciplineStructureClassePrevCourante()), "L1500");
  EXPECT_EQ(RS::NombreDeServicesDeLaStructureCourante(), 2u);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Services2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Services.ZEM")) == LireOctets(Fichier("Services2.ZEM")));
}

// Saves absences with each kind of replacement, the trace of a change to them, a GEP subject tied
// to a subject, and a rule between subjects. In two of these tables one call leaves two records.
TEST_F(TablesDeLaBase, RecordsOfTheAbsencesGEPSubjectsAndSubjectRulesTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  const std::uint32_t curie = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Langevin", "Paul"));
  const std::uint32_t langevin = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("PC", "Physique-chimie"));
  const std::uint32_t physique = WinMatiere::Unite().NumeroCourant();
  // No test code creates this reason: it is one of those a new base contains, and the search by
  // label must find it before its number can be used.
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Formation"));
  const std::uint32_t formation = WinMotifAbsence::Unite().NumeroCourant();
  // A replacement by a teacher, one still to be found, none.
  ASSERT_TRUE(WinAbsence::CreerAbsence(10, 25, formation, curie,
                                       static_cast<std::int32_t>(langevin), physique));
  ASSERT_TRUE(WinAbsence::CreerAbsence(40, 45, formation, curie, -2, physique));
  // Applies to the current absence, the second one. It has to stay before the next creation.
  ASSERT_TRUE(WinAbsence::ModifierSuiviCourrierAbsenceCourante(3));
  ASSERT_TRUE(WinAbsence::CreerAbsence(50, 55, formation, langevin, 0,
                                       WinMatiere::NumeroMatiereParDefaut()));
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, physique, ArticleDe("PONDERATION", 6)));
  WinDerniereModifAbsenceCours::MemoriserModificationAbsence(
      curie, static_cast<std::int32_t>(langevin), EncodeDate(2025, 9, 2) + 0.5,
      EncodeDate(2025, 9, 8));
  TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(*m);
  m->Code = "0300";
  m->Matricule = "M03";
  m->Libelle = "Physique";
  m->ETP = true;
  ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
      physique, WinMatiereGEP::Unite().NumeroCourant(), "0300", "M03"));
  // A class's day maximum for one subject, and the whole school's same-day
  // rule it makes.
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  ASSERT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
      WinClasse::Unite().NumeroCourant(), physique, physique,
      WinContrainteMatiereClasse::MaxJournee, 3, false, false));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Absences.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Absences.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinAbsence::NombreDAbsences(), 3u);
  // A single call was made, with two teachers, the absent one and the replacement. Two records are
  // expected from it.
  EXPECT_EQ(WinDerniereModifAbsenceCours::NombreDeDernieresModifsAbsenceCours(), 2u);
  EXPECT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), 1u);
  EXPECT_EQ(WinRelationMatiereMatiereGEP::NombreDeRelationsMatiereMatiereGEP(), 1u);
  EXPECT_EQ(WinContrainteMatiereClasse::NombreDeContraintesMatiereClasse(), 2u);
  std::vector<std::int32_t> remplacants;
  // The function is called once for each absence and returns false each time. As three values are
  // collected, false means going on with the next absence.
  WinAbsence::ParcourirAbsences(0, [&] {
    remplacants.push_back(WinAbsence::RemplacantAbsenceCourante());
    return false;
  });
  // The order counts as well as the values: the absences come back in the order of their places,
  // 10, 40 then 50, which is also that of their creation.
  EXPECT_EQ(remplacants, (std::vector<std::int32_t>{static_cast<std::int32_t>(langevin), -2, 0}));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Absences2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Absences.ZEM")) == LireOctets(Fichier("Absences2.ZEM")));
}

// Covers letters sent, the other participants of councils, the council's unavailable times, the
// hours of a session and the room of a teacher at a meeting. Most of these records need the number
// of a session, a council or a teacher made earlier.
TEST_F(TablesDeLaBase, RecordsOfTheLettersAndCouncilTablesGoThroughUnchanged) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  const std::uint32_t curie = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t eleve = EleveDeTest("Curie", "Eve");
  ASSERT_TRUE(WinLettreType::CreerLettreType("Convocation des parents", 1, 1, "Convocation.COU",
                                             46000.25, true, true, false));
  const std::uint32_t modele = WinLettreType::Unite().NumeroCourant();
  ASSERT_NE(eleve * modele, 0u);
  ASSERT_TRUE(WinCourrierEnvoye::CreerCourrierEnvoye(WinCourrierEnvoye::GenreProfesseur, 0, curie,
                                                     46001.5, "remplacement du 3", "00000001.ACP",
                                                     modele));
  // The last argument is the number of the model letter. It is 0 here, so a letter without a model
  // is saved beside one that has a model.
  ASSERT_TRUE(WinCourrierEnvoye::CreerCourrierEnvoye(WinCourrierEnvoye::GenreEleve, 2, eleve,
                                                     46002.25, "", "00000001.ACO", 0));
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Martin"));
  ASSERT_TRUE(WinAutreParticipantConseil::ModifierFonctionAutreParticipantConseilCourant("CPE"));
  WinAutreParticipantConseil::ModifierCiviliteAutreParticipantConseilCourant(4);
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Infirmière"));
  const std::uint32_t session = SessionDeTest{}.Creer();
  const std::uint32_t conseil = ConseilDeTest(3, session);
  ASSERT_NE(conseil, 0u);
  // A council read is out of the extraction (the user's settings bring it
  // back): saved out of it, it reads back the same.
  ASSERT_TRUE(WinConseilDeClasse::ModifierEstExtraitConseil(conseil, false));
  // The two ranges, 2 to 5 and 12 to 15, neither meet nor touch, and two records are expected
  // after the load.
  WinIndisponibiliteConseil::AjouterIndisponibiliteConseil(conseil, 2, 5);
  WinIndisponibiliteConseil::AjouterIndisponibiliteConseil(conseil, 12, 15);
  // Makes two records for the same session and the same place in the day. The position, start or
  // end, is what tells them apart, and the later search needs it to find the right label.
  for (const std::uint8_t position :
       {WinHoraireSession::DebutDePlace, WinHoraireSession::FinDePlace}) {
    THoraireSession& h = *WinHoraireSession::Unite().Tampon();
    WinHoraireSession::InitialiserHoraireSession(h);
    h.SessionConseil = session;
    h.PlaceDansJour = 1;
    h.PositionPlage = position;
    // The start position is the value 0, so it gets "8h30" and the end position gets "9h00". The
    // search for FinDePlace after the load must give the second.
    h.Libelle = position == 0 ? "8h30" : "9h00";
    ASSERT_TRUE(WinHoraireSession::InsererHoraireSessionCourant());
  }
  const std::uint32_t soiree = InsererArticleDe("SESSIONRENCONTRE", 7);
  const std::uint32_t salle = NouvelleSalle("B12");
  ASSERT_TRUE(
      WinRelationSessionRencontreProfSalle::AffecterSalleAuProfesseur(curie, soiree, salle));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Conseils.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Conseils.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinCourrierEnvoye::NombreDeCourriersEnvoyes(), 2u);
  ASSERT_TRUE(WinCourrierEnvoye::AllerAuCourrierEnvoye(1));
  EXPECT_EQ(WinProfesseur::NomProfesseur(WinCourrierEnvoye::Unite().Tampon()->NumeroRessource),
            "Curie");
  // The link to the model letter is compared by number. That holds across slots because records
  // keep their numbers through the file.
  EXPECT_EQ(WinCourrierEnvoye::LettreTypeCourrierEnvoyeCourant(),
            modele);
  ASSERT_TRUE(WinAutreParticipantConseil::AllerALAutreParticipantConseilDeNom("martin"));
  EXPECT_EQ(WinAutreParticipantConseil::TexteCiviliteAutreParticipantConseilCourant(), "Mme");
  EXPECT_EQ(WinAutreParticipantConseil::NombreDAutresParticipantsConseil(), 2u);
  EXPECT_EQ(WinIndisponibiliteConseil::NombreDIndisponibilitesConseil(), 2u);
  EXPECT_TRUE(WinIndisponibiliteConseil::VerifierTableIndisponibiliteConseil(false, false));
  ASSERT_TRUE(WinHoraireSession::AllerAHoraireSession(session, 1, WinHoraireSession::FinDePlace));
  EXPECT_EQ(WinHoraireSession::LibelleHoraireSessionCourant(), "9h00");
  EXPECT_EQ(WinRelationSessionRencontreProfSalle::SalleDuProfesseurDansSession(curie, soiree),
            salle);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Conseils2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Conseils.ZEM")) == LireOctets(Fichier("Conseils2.ZEM")));
}

// Saves weights given to subjects for two classes, among them a weight of 0. Three relations are
// expected, so a weight of 0 is a record like the others and is not dropped.
TEST_F(TablesDeLaBase, RecordsOfTheSubjectWeightsOfClassesGoThroughUnchanged) {
  bases_.Nouvelle();
  EcoleDeTest e;
  ASSERT_TRUE(e.Construire());
  for (const char* code : {"MA", "FR"}) {
    ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
    ASSERT_TRUE(WinRelationClasseMatiere::CreerRelationClasseMatiere(
        e.c6A, WinMatiere::Unite().NumeroCourant(), 7));
  }
  // After the loop the current subject is the last one created, "FR". It is linked here to a
  // second class, so the same subject appears in two relations.
  ASSERT_TRUE(WinRelationClasseMatiere::CreerRelationClasseMatiere(
      e.c5B, WinMatiere::Unite().NumeroCourant(), 0));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Poids.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Poids.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinRelationClasseMatiere::NombreDeRelationsClasseMatiere(), 3u);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Poids2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Poids.ZEM")) == LireOctets(Fichier("Poids2.ZEM")));
}

// The record size each table is declared with, by the version of the file.
struct CasDeTaille {
  TypeVersion version;
  const char* table;
  std::uint32_t taille;
};

// Declares the tables of one base again and again under different versions and checks the record
// size each time. A wrong size would make the records of an older file be cut in the wrong places.
TEST_F(TablesDeLaBase, TablesKeptAsBytesAreDeclaredWithTheSizeOfTheFilesVersion) {
  TNetBase& base = bases_.Nouvelle();
  const CasDeTaille cas[] = {
      {V(11, 0, 0, 0), "ETABLISSEMENT", 720}, {V(11, 0, 1, 0), "ETABLISSEMENT", 728},
      {V(12, 0, 6, 9), "ETABLISSEMENT", 984}, {V(12, 0, 7, 0), "ETABLISSEMENT", 1000},
      {V(10, 9, 9, 9), "PROFESSEUR", 232},    {V(11, 0, 0, 0), "PROFESSEUR", 640},
      {V(11, 9, 9, 9), "PROFESSEUR", 640},    {V(12, 0, 0, 0), "PROFESSEUR", 648},
      {V(12, 0, 1, 9), "ELEVE", 232},         {V(12, 0, 6, 0), "ELEVE", 296},
      {V(11, 0, 4, 0), "PROFESSEURGEP", 92},  {V(10, 0, 4, 0), "SESSIONRENCONTRE", 56},
      {V(12, 0, 8, 0), "LettreType", 320},    {V(12, 0, 7, 9), "LettreType", 96},
      {V(11, 0, 0, 0), "CIVILITE", 12},       {V(9, 0, 0, 0), "CIVILITE", 12},
      {V(10, 9, 9, 9), "ELEVEGEP", 120},      {V(11, 9, 9, 9), "ELEVEGEP", 128},
      {V(12, 0, 1, 9), "ELEVEGEP", 160},      {V(12, 0, 6, 9), "ELEVEGEP", 280},
      {V(12, 0, 7, 0), "ELEVEGEP", 336},
  };
  for (const CasDeTaille& c : cas) {
    // The version must be set before the declaration that reads it. The cases are not in order of
    // version, so a size must be able to shrink again: LettreType goes from 320 to 96 between two
    // neighbouring cases.
    Version::VersionBase = c.version;
    WinReseau::DeclarerTables();
    EXPECT_EQ(base.TableParNom(c.table)->TailleDeclaree(), c.taille)
        << c.table << " " << c.version.Version << "." << c.version.SousVersion << "."
        << c.version.Release << "." << c.version.SousRelease;
  }
}

// A base file made by hand, every table empty, with the record size given
// for some tables.
std::vector<std::uint8_t> BaseVide(const TypeVersion& version,
                                   const std::vector<std::uint8_t>& bloc,
                                   const std::map<std::string, std::uint32_t>& tailles) {
  // Indexing the map makes a default entry, of which only the size is then set: no record is given
  // for any table. Tables absent from tailles have no entry, and their size is left to
  // FichierFaitMain.
  std::map<std::string, TTableDeFichier> tables;
  for (const auto& [nom, taille] : tailles) tables[nom].Taille = taille;
  return FichierFaitMain(version, bloc, tables);
}

// Reads a record size straight from the bytes of a file, without going through the classes under
// test. The table descriptors follow a 20-byte header and two blocks whose sizes are at offsets 4
// and 8. With sizes 276 and 7000 they start at 7296, and the second one is at 7504.
std::uint32_t TailleDansLeFichier(const std::vector<std::uint8_t>& f, const std::string& table) {
  const std::size_t debut = 20 + OctetsFichier::Lire32(&f[4]) + OctetsFichier::Lire32(&f[8]);
  // A descriptor takes 208 bytes. It starts with the length of the name, then its characters, and
  // holds the record size at offset 132. The name must match exactly, case included. A name not
  // found gives 0, which no table declares, since the first test requires sizes above 4.
  for (std::size_t p = debut; p + 208 <= f.size(); p += 208)
    if (std::string(reinterpret_cast<const char*>(&f[p + 1]), f[p]) == table)
      return OctetsFichier::Lire32(&f[p + 132]);
  return 0;
}

// Makes a file of version 11 by hand, loads it, saves it in the current format and loads the
// result. Then it makes the same file with one wrong record size and expects a refusal. Each load
// uses another slot, and the parameters of the new base serve for both files made by hand.
TEST_F(TablesDeLaBase, ABaseOfVersionElevenWithEmptyTablesIsRead) {
  // The record sizes of the files of version 11.0.0.0 that are not the
  // current ones.
  const std::map<std::string, std::uint32_t> tailles11 = {
      {"ETABLISSEMENT", 720},
      {"MODALITEGEP", 8},
      {"PROFESSEURGEP", 88},
      {"DIVISIONGEP", 48},
      {"GROUPEGEP", 44},
      {"RESPONSABLEGEP", 260},
      {"ELEVEGEP", 128},
      {"PROFESSEUR", 640},
      {"GROUPE", 60},
      {"SALLE", 36},
      {"PONDERATION", 8},
      {"ABSENCE", 28},
      {"ELEVE", 200},
      {"RELATIONMATIEREMEF", 56},
      {"SESSIONCONSEIL", 80},
      {"PRESIDENTCONSEIL", 28},
      {"ELEVECONSEIL", 32},
      {"RESPONSABLE", 240},
      {"PARENTDELEVECONSEIL", 28},
      {"AUTREPARTICIPANTCONSEIL", 44},
      {"SERVICEPREVISIONNEL", 60},
      {"COURSPREVISIONNEL", 160},
      {"RELATIONSERVICEREPARTCOURS", 24},
      {"LettreType", 96},
  };
  bases_.Nouvelle();
  // Bound while the new base is current, and used again for the wrong file at the end, after slots
  // 1 and 2 have been loaded.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TAnnexesBloc annexes;
  // The annexes have to match the parameters written in the same block. There is one entry more
  // than the places of a day: with 12 places, 13 × 24 = 312 zeros. The cast widens the number
  // before the multiplication.
  annexes.Horaires1.assign((static_cast<std::size_t>(infos.PlacesParJour) + 1) * 24, 0);
  annexes.Horaires2 = annexes.Horaires1;
  // Follows the hours of the day, 6 for each: with 8 hours, 48 zeros. The last annex has a fixed
  // length that depends on no parameter.
  annexes.Sequences.assign(static_cast<std::size_t>(infos.HeuresParJour) * 6, 0);
  annexes.Assouplissements.assign(196, 0);
  const TypeVersion onze = V(11, 0, 0, 0);
  // The version is given twice, to the block and to the file around it, and both must be the same
  // for the file to hold together.
  EcrireOctets(Fichier("Onze.ZEM"),
               BaseVide(onze, ConstruireBloc(Image(infos), annexes, onze), tailles11));
  ASSERT_TRUE(bases_.Charger(Fichier("Onze.ZEM"), 1)) << NetBase::Courante()->MessageEchecLecture();
  // Once loaded, the base keeps the sizes of the version of its file, 720 and 640, not the 1000
  // and 648 of the current version. These change at the next save, as the checks below show.
  EXPECT_EQ(NetBase::Courante()->TableParNom("ETABLISSEMENT")->TailleDeclaree(), 720u);
  EXPECT_EQ(NetBase::Courante()->TableParNom("PROFESSEUR")->TailleDeclaree(), 640u);
  // Saved by this program: the current sizes.
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Douze.ZEM")));
  const std::vector<std::uint8_t> douze = LireOctets(Fichier("Douze.ZEM"));
  EXPECT_EQ(TailleDansLeFichier(douze, "ETABLISSEMENT"), 1000u);
  EXPECT_EQ(TailleDansLeFichier(douze, "PROFESSEUR"), 648u);
  // Shows that the converted file can be read in its turn. Right sizes in the descriptors would
  // not be enough if the rest did not agree with them.
  EXPECT_TRUE(bases_.Charger(Fichier("Douze.ZEM"), 2));

  // The same base declaring another size for a table than its version has:
  // refused, naming the table.
  std::map<std::string, std::uint32_t> fausses = tailles11;
  fausses["PROFESSEUR"] = 232;
  EcrireOctets(Fichier("Fausse.ZEM"),
               BaseVide(onze, ConstruireBloc(Image(infos), annexes, onze), fausses));
  EXPECT_FALSE(bases_.Charger(Fichier("Fausse.ZEM"), 3));
  // The refused base can still be reached as the current one, and that is where the reason for the
  // failure is read.
  EXPECT_NE(NetBase::Courante()->MessageEchecLecture().find("PROFESSEUR"), std::string::npos)
      << NetBase::Courante()->MessageEchecLecture();
}

// Builds a file with 142 tables instead of 143 and checks that loading adds the missing one with
// its default records.
TEST_F(TablesDeLaBase, ATableMissingFromTheFileGetsItsDefaultRecords) {
  // A base of a version without civilities: every table but CIVILITE.
  NetBase::BaseCourante = 0;
  // Makes a bare base in slot 0, whose tables are then declared one by one. bases_.Nouvelle()
  // would not do, since it declares all 143, CIVILITE included.
  WinBase::CreerNetBase();
  for (const auto& t : WinReseau::Tables()) {
    if (std::string(t.Nom) == "CIVILITE") continue;
    // A table with its own unit supplies its declaration. The others, kept as file bytes, are
    // declared through the raw unit found by their name.
    if (t.Declarer)
      t.Declarer();
    else
      WinReseau::UniteBrute(t.Nom)->Declarer();
  }
  // Comes after the loop, once every table meant for the file is declared, and before the save.
  NetBase::Courante()->RecreerTables();
  // Written as it stands (a save of this program declares every table first).
  ASSERT_TRUE(NetBase::Courante()->Enregistrer(Fichier("SansCivilites.ZEM"), false));
  ASSERT_TRUE(bases_.Charger(Fichier("SansCivilites.ZEM")));
  EXPECT_EQ(WinCivilite::NombreDeCivilites(), 5u);
  // The table absent from the file is added after the 142 that were read, so it is number 143 here
  // instead of its usual 6. Code that reached it by a fixed number would get another table.
  EXPECT_EQ(NetBase::Courante()->TableParNom("CIVILITE"), NetBase::Courante()->Table(143));
}

// Saving a copy must not change the link between the open base and its own file, neither its name
// nor the positions of its records. The test notes both before the copy and compares them after.
TEST_F(TablesDeLaBase, ASaveAsCopyLeavesTheBaseOnItsOwnFile) {
  bases_.Nouvelle();
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Origine.ZEM")));
  const std::string origine = NetBase::Courante()->NomFichier();
  ASSERT_TRUE(WinCivilite::AllerALaCivilite(2));
  // The position of the record in the base's own file. The check that it is not 0 matters, because
  // 0 stands for a record that file does not hold yet, and the comparison after the copy would
  // then prove little.
  const std::int32_t position = WinCivilite::Unite().Tampon()->Position;
  ASSERT_NE(position, 0);
  // Created after the save, so it exists in memory and not in the base's own file. It is the sixth
  // civility, after the five default ones.
  ASSERT_TRUE(WinCivilite::CreerCivilite("Dr"));
  // The copy takes its target from this shared name, not from an argument, so it must be set
  // before the call.
  NetBases::FichierCourant = Fichier("Copie.ZEM");
  WinReseau::EnregistrerCopie();
  EXPECT_EQ(NetBase::Courante()->NomFichier(), origine);
  // The creation made the new civility current, so the test has to go back to the second one
  // before reading its position again.
  ASSERT_TRUE(WinCivilite::AllerALaCivilite(2));
  EXPECT_EQ(WinCivilite::Unite().Tampon()->Position, position);
  ASSERT_TRUE(WinCivilite::AllerALaCivilite(6));
  EXPECT_EQ(WinCivilite::Unite().Tampon()->Position, 0);  // not saved in its own file yet
  ASSERT_TRUE(bases_.Charger(Fichier("Copie.ZEM"), 1));
  // The copy contains the sixth civility although the base's own file was never saved with it: a
  // copy writes what is in memory.
  EXPECT_EQ(WinCivilite::LibelleCivilite(6), "Dr");
}

// Checks the messages shown during a save, a compression and a failed save, by keeping a running
// list of them. The totals are cumulative: 2, then 3, then 4.
TEST_F(TablesDeLaBase, SavingUnderAWaitWindowThenTheUsersSettings) {
  // Has to exist before the first save, since it collects the messages shown while it is alive.
  PatiencesScriptees patiences;
  bases_.Nouvelle();
  NetBases::FichierCourant = Fichier("Attente.ZEM");
  // Set again before each of the three calls, so none of them depends on what the previous call
  // may have left in it.
  bool compresser = false;
  EXPECT_TRUE(WinReseau::EnregistrerOuCompresser(compresser));
  EXPECT_EQ(patiences.Messages(),
            (std::vector<std::string>{"Enregistrement de la base en cours...",
                                      "Enregistrement des paramètres de l'utilisateur..."}));
  compresser = true;
  EXPECT_TRUE(WinReseau::EnregistrerOuCompresser(compresser));
  EXPECT_EQ(patiences.Messages().back(), "Compression de la base en cours...");
  // One message more than after the save: compressing shows its own and is not followed by the one
  // about the user's settings.
  EXPECT_EQ(patiences.Messages().size(), 3u);
  // A save that fails writes no settings.
  NetBases::FichierCourant = Fichier("PasDeDossier/Base.ZEM");
  // Set before the save that fails, so that a question raised by the failure gets its answer from
  // the script. The folder in the path above was never created, which is what makes the writing
  // fail.
  reponses_.ReponseParDefaut(mrOk);
  compresser = false;
  EXPECT_FALSE(WinReseau::EnregistrerOuCompresser(compresser));
  // The failed save adds its first message only, shown before the file turns out not to be
  // writable. Had the settings been written as well, there would be five.
  EXPECT_EQ(patiences.Messages().size(), 4u);
}

}  // namespace
}  // namespace zem::tests
