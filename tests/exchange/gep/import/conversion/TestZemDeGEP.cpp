// The conversion of the GEP staging tables into the base's own records: the
// rules of each step as tables of cases on a new base, and the generated
// collège's GEP folder read and converted.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinInfosProfesseur.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/Xi.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinDiscipline.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "generateur/DossierGep.h"
#include "generateur/Generateur.h"
#include "model/BaseDeTest.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace RC = WinRelationCoursRessource;
namespace SG = WinServiceGEP;

// A new base with the GEP records each case lays out, in the main
// establishment.
class ConversionGEP : public ::testing::Test {
 protected:
  // etab_ is read after Nouvelle because it is a record number of the base just made; a case that
  // makes another base inside a test has to read it again. The 36 weeks set here are the year the
  // alternation cases are measured against, where 40 GEP weeks are expected to end as 36.
  void SetUp() override {
    bases_.Nouvelle();
    etab_ = WinEtablissement::NumeroEtablissementPrincipal();
    WinPreference::InfosBaseCourante().DenominateurAlternance = 36;
  }
  // The operation is held outside the base and outlives it, so it goes back to 0 lest the next
  // test start with an import still under way.
  void TearDown() override { GEPStruc::OperationGEP = 0; }

  // Fills the table's one shared buffer and inserts it. Initialising comes first, since the buffer
  // may still hold the last record handled and any field not set below would carry over. Gives the
  // number of the new record, which the insertion leaves current, or 0 when the insertion is
  // refused. The four helpers after it work the same way.
  std::uint32_t ProfesseurGEP(const std::string& nom, const std::string& prenom, const std::string& numero) {
    TProfesseurGEP* p = WinProfesseurGEP::Unite().Tampon();
    WinProfesseurGEP::InitialiserProfesseurGEP(*p);
    p->NumeroIndividu = numero;
    p->Nom = nom;
    p->Prenom = prenom;
    p->Etablissement = etab_;
    return WinProfesseurGEP::InsererProfesseurGEPCourant() ? WinProfesseurGEP::Unite().NumeroCourant() : 0;
  }
  // The code serves as matricule too, so two subjects of a case need different codes.
  std::uint32_t MatiereGEP(const char* code, const char* libelle) {
    TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(*m);
    m->Code = code;
    m->Matricule = code;
    m->Libelle = libelle;
    m->Etablissement = etab_;
    return WinMatiereGEP::InsererMatiereGEPCourante() ? WinMatiereGEP::Unite().NumeroCourant() : 0;
  }
  // With partie true the record is a part of a division, such as a language half of 6B. It is tied
  // to its division by a separate group and division relation, which the case has to create.
  std::uint32_t Division(const char* nom, bool partie) {
    TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(d);
    d.Nom = nom;
    d.Partie = partie;
    d.Effectif = 24;
    d.Etablissement = etab_;
    return WinDivisionGEP::InsererDivisionGEPCourante() ? WinDivisionGEP::Unite().NumeroCourant() : 0;
  }
  std::uint32_t GroupeGEP(const char* nom) {
    TGroupeGEP& g = *WinGroupeGEP::Unite().Tampon();
    WinGroupeGEP::InitialiserGroupeGEP(g);
    g.Nom = nom;
    g.Effectif = 12;
    g.Etablissement = etab_;
    return WinGroupeGEP::InsererGroupeGEPCourant() ? WinGroupeGEP::Unite().NumeroCourant() : 0;
  }
  // GroupeGEP holds either kind of target: groupe tells whether cible is a number of the groups
  // table or of the divisions table, so the two arguments must agree. The duration counts half
  // places, 2 being one whole place. A professeur of 0 stands for no teacher. The matricules run
  // M1, M2 and so on, which keeps the services of a test apart.
  std::uint32_t Service(std::uint32_t matiere, std::uint32_t professeur, bool groupe, std::uint32_t cible,
                        std::int32_t demiPlaces) {
    TServiceGEP* s = SG::Unite().Tampon();
    SG::InitialiserServiceGEP(*s);
    s->Matricule = "M" + std::to_string(++services_);
    s->TypeGroupe = groupe;
    s->GroupeGEP = cible;
    s->MatiereGEP = matiere;
    s->ProfesseurGEP = professeur;
    s->DureeEnseignee = demiPlaces;
    s->Etablissement = etab_;
    return SG::InsererServiceGEPCourant() ? SG::Unite().NumeroCourant() : 0;
  }
  // The names come in the order of the names index, without the default record, blank names and
  // the undesignated teacher of the base. When there is no such teacher nonDesigne stays empty and
  // excludes nothing more, as blank names are already out. Looking for him moves the table's
  // current record, so a caller must not count on the current teacher afterwards.
  static std::vector<std::string> NomsProfesseurs() {
    std::vector<std::string> n;
    TTableDe<TProfesseur>& t = WinProfesseur::Unite();
    std::string nonDesigne;
    if (WinProfesseur::AllerAuProfesseurNonDesigne()) nonDesigne = t.Tampon()->Nom.str();
    for (auto c = t.Vue().Curseur(WinProfesseur::IndexNoms); c.Suivant();)
      if (c.Numero() != t.NumeroParDefaut() && c->Nom.size() != 0 && c->Nom.vue() != nonDesigne)
        n.push_back(c->Nom.str());
    return n;
  }
  static std::vector<std::string> NomsSalles() {
    std::vector<std::string> n;
    for (auto c = WinSalle::Unite().Vue().Curseur(0); c.Suivant();)
      if (c->Nom.size() != 0) n.push_back(c->Nom.str());
    // The cursor follows index 0, so the names are sorted here to give the same list whatever
    // order that index has.
    std::sort(n.begin(), n.end());
    return n;
  }
  // The courses of a service: their durations in creation order.
  static std::vector<std::int32_t> DureesDuService(std::uint32_t service) {
    // The record numbers are gathered first and sorted, so that the durations do not depend on the
    // order of the walk. The callback finds each course as the current one of WinCours and returns
    // false to go on to the next; returning true, as CoursDuService does, ends the walk.
    std::vector<std::uint32_t> cours;
    WinRelationCoursServiceGEP::ParcourirCoursDeServiceGEP(service, [&] {
      cours.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    std::sort(cours.begin(), cours.end());
    std::vector<std::int32_t> d;
    for (const std::uint32_t c : cours) d.push_back(WinCours::Unite().Valeur(c, &TCours::Duree));
    return d;
  }
  // Stops at the first course met and gives 0 for a service without courses, which is how the
  // cases tell that a service produced nothing.
  static std::uint32_t CoursDuService(std::uint32_t service) {
    std::uint32_t cours = 0;
    WinRelationCoursServiceGEP::ParcourirCoursDeServiceGEP(service, [&] {
      cours = WinCours::Unite().NumeroCourant();
      return true;
    });
    return cours;
  }

  BasesDeTest bases_{false};
  ReponsesScriptees reponses_;
  // Valid for the current base alone: it is read again after each Nouvelle made inside a test that
  // uses it.
  std::uint32_t etab_ = 0;
  // Runs through the whole test and is not set back when a case makes a new base. It numbers the
  // matricules and, in the durations test, names the divisions.
  int services_ = 0;
};

TEST_F(ConversionGEP, TheGEPNumberOfWeeksBecomesTheBasesA37WeekYearBeing36) {
  // Each pair is the GEP number of weeks and the base's afterwards. 37 is brought to 36 and 34 is
  // kept, while 0, a GEP year without a number, ends with the 36 set just before the import.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cas = {{37, 36}, {36, 36}, {34, 34}, {0, 36}};
  for (const auto& c : cas) {
    const std::int32_t gep = c.first, attendu = c.second;
    SCOPED_TRACE(gep);
    // Set again for each case, otherwise the 34 of the third would still be there when the fourth,
    // whose GEP number is 0, is read.
    WinPreference::InfosBaseCourante().DenominateurAlternance = 36;
    // The constants of the case before are removed, leaving the record created next as the one the
    // import reads.
    WinConstanteGEP::SupprimerConstantesGEP();
    ASSERT_TRUE(WinConstanteGEP::Unite().Creer(
        [&](void* a) { static_cast<TConstanteGEP*>(a)->NombreSemaines = gep; }));
    ZemDeGEP::ImporterNombreDeSemainesGEP();
    EXPECT_EQ(WinPreference::InfosBaseCourante().DenominateurAlternance, attendu);
  }
  // The correspondence run takes the base's weeks from the conversion.
  EXPECT_TRUE(VizDeGEP::Services.ImporterNombreDeSemainesGEP);
  // The hooks are checked to be installed, not called: without them the screens and the students
  // database's import would have no conversion to run.
  EXPECT_TRUE(VizDeGEP::Services.EtablissementRetenu);
  // The students database's import updates the students through it.
  EXPECT_TRUE(BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET);
}

TEST_F(ConversionGEP, OnlyTheWantedOrCurrentEstablishmentIsRetainedOutsideASconetUpdate) {
  // A number other than the current establishment's is all that is needed, as the question is
  // answered on numbers; no establishment is created for it.
  const std::uint32_t autre = etab_ + 1000;
  EXPECT_TRUE(ZemDeGEP::EtablissementRetenu(etab_));
  EXPECT_FALSE(ZemDeGEP::EtablissementRetenu(autre));
  EXPECT_TRUE(ZemDeGEP::EtablissementRetenu(autre, autre));
  // A wanted establishment takes the place of the current one and is not added to it: with autre
  // wanted, even etab_ is refused.
  EXPECT_FALSE(ZemDeGEP::EtablissementRetenu(etab_, autre));
}

// Each service's courses take whole places, at most a day's each; a half
// place left over takes none (an odd duration used to loop for ever).
TEST_F(ConversionGEP, AServiceGivesCoursesOfAtMostADaysPlacesAndDropsAHalfPlace) {
  // The duration is in half places and the day in whole places, so a duration is halved before it
  // is compared with the day.
  struct TCas {
    std::int32_t demiPlaces;
    std::int32_t parJour;
    std::vector<std::int32_t> durees;
  };
  // Worked through: 10 half places are 5 places, cut by a day of 4 into 4 and 1. 21 are 10 places
  // and a half, giving 4, 4 and 2 with the half dropped. 6 are 3 places, which fit in a day of 8
  // as one course. 1 makes no whole place and gives no course.
  const std::vector<TCas> cas = {
      {10, 4, {4, 1}}, {8, 4, {4}}, {6, 8, {3}}, {3, 8, {1}}, {1, 8, {}}, {21, 4, {4, 4, 2}},
  };
  const std::uint32_t matiere = MatiereGEP("0613", "MATHS");
  const std::uint32_t prof = ProfesseurGEP("DURAND", "Paul", "1");
  // A reference to the base's own grid: what is written through it is what the conversion reads,
  // hence the value kept in avant and put back at the end of each case.
  TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(0);
  const std::int32_t avant = grille.PlacesParJour;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.demiPlaces);
    // Set before the conversion, which cuts the courses by it. The division made next takes its
    // name from services_ before Service raises it, so the cases have divisions 60, 61, 62 and so
    // on.
    grille.PlacesParJour = c.parJour;
    // A division of its own, the services' key being teacher, subject and
    // division.
    const std::uint32_t s = Service(matiere, prof, false, Division(("6" + std::to_string(services_)).c_str(), false),
                                    c.demiPlaces);
    ASSERT_NE(s, 0u);
    // The conversion runs again over the same base for each case. The services of earlier cases
    // are already marked Traite and are not expected to give their courses a second time.
    ZemDeGEP::ConstruireBaseDepuisGEP();
    EXPECT_EQ(DureesDuService(s), c.durees);
    // Marked as treated even when it gave no course, as the service of a single half place does.
    EXPECT_TRUE(SG::Unite().Valeur(s, &TServiceGEP::Traite));
    // The next case's service alone is new.
    grille.PlacesParJour = avant;
  }
}

// A teacher already in the base is taken for the GEP one when the name and individual number
// agree, or when his own number is blank. With another number he is a homonym, and the GEP teacher
// gets the first free number behind his name.
TEST_F(ConversionGEP, HomonymsAreNumberedUnlessTheyAreTheSameIndividual) {
  const std::string a29(29, 'A'), b30(30, 'B');
  struct TCas {
    std::string nom;
    const char* existant;              // the number of a teacher of that name already there
    std::vector<std::string> numeros;  // the GEP teachers of that name, in order
    std::vector<std::string> noms;     // the teachers made, in name order
  };
  std::vector<TCas> cas = {
      {"MARTIN", nullptr, {"111", "222"}, {"MARTIN", "MARTIN1"}},
      {"MARTIN", "111", {"111"}, {"MARTIN"}},
      {"MARTIN", "", {"222"}, {"MARTIN"}},
      {"MARTIN", "111", {"222"}, {"MARTIN", "MARTIN1"}},
      {"MARTIN", nullptr, {"1", "2", "3"}, {"MARTIN", "MARTIN1", "MARTIN2"}},
  };
  // A name of 29 characters takes its tenth and eleventh numbers over its
  // end; a cut name keeps its 30th character.
  TCas long29{a29, nullptr, {}, {}};
  // Twelve teachers share this name of 30 characters, the longest a teacher's name takes here. One
  // digit replaces the 29th character and two digits the 28th and 29th, the 30th staying as it is:
  // number 10 gives 27 letters, 10, then the last letter.
  TCas coupe{b30, nullptr, {}, {}};
  // Twelve different individual numbers, 0 to 11: the first teacher keeps the plain name and the
  // eleven others need the numbers 1 to 11, enough to pass from one digit to two.
  for (int i = 0; i <= 11; ++i) {
    long29.numeros.push_back("N" + std::to_string(i));
    coupe.numeros.push_back("C" + std::to_string(i));
  }
  long29.noms = {a29};
  // At 29 characters there is room for one digit, so 1 to 9 are simply added. For 10 and 11 the
  // name is shortened to 28 characters to stay within 30.
  for (int i = 1; i <= 9; ++i) long29.noms.push_back(a29 + std::to_string(i));
  long29.noms.push_back(std::string(28, 'A') + "10");
  long29.noms.push_back(std::string(28, 'A') + "11");
  coupe.noms = {b30};
  for (int i = 1; i <= 9; ++i) coupe.noms.push_back(std::string(28, 'B') + std::to_string(i) + "B");
  coupe.noms.push_back(std::string(27, 'B') + "10B");
  coupe.noms.push_back(std::string(27, 'B') + "11B");
  cas.push_back(long29);
  cas.push_back(coupe);
  // Taken by reference and not const, because the expected names are sorted in place further down.
  for (TCas& c : cas) {
    SCOPED_TRACE(c.nom + " " + std::to_string(c.numeros.size()));
    // A new base for each case: teachers left by the case before would count as homonyms and shift
    // the numbers.
    bases_.Nouvelle();
    etab_ = WinEtablissement::NumeroEtablissementPrincipal();
    if (c.existant) {
      ASSERT_TRUE(WinProfesseur::Unite().Creer([&](void* a) {
        auto& p = *static_cast<TProfesseur*>(a);
        p.Nom = c.nom;
        p.Prenom = "Jean";
        p.NumeroIndividu = c.existant;
      }));
    }
    std::vector<std::uint32_t> gep;
    for (const std::string& n : c.numeros) gep.push_back(ProfesseurGEP(c.nom, "Jean", n));
    ZemDeGEP::ImporterProfesseurs();
    // The order written above is that of the numbering, not of the alphabet. 28 letters followed
    // by 10 sort before the plain name of 29 letters, since a digit comes before a letter, so the
    // list is sorted to match the names index.
    std::sort(c.noms.begin(), c.noms.end());
    EXPECT_EQ(NomsProfesseurs(), c.noms);
    EXPECT_TRUE(ZemDeGEP::ProfesseursNonImportes().empty());
    // Also holds for a GEP teacher recognised in one already there: no teacher is made, but the
    // link to the existing one is, and the GEP record counts as treated.
    for (const std::uint32_t g : gep) {
      EXPECT_NE(WinRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(g), 0u);
      EXPECT_TRUE(WinProfesseurGEP::Unite().Valeur(g, &TProfesseurGEP::Traite));
    }
  }
}

// Every numbered name of a cut name taken (its 999 numbers written over its
// 27th to 29th characters), a homonym is left out and told.
TEST_F(ConversionGEP, AHomonymWithoutAFreeNumberIsLeftOutAndTold) {
  const std::string nom(30, 'C');
  // Each is given the individual number AUTRE and not a blank one: a teacher without a number
  // would be taken for the GEP teacher himself, who would then be linked and not left out.
  auto creer = [](const std::string& n) {
    return WinProfesseur::Unite().Creer([&](void* a) {
      auto& p = *static_cast<TProfesseur*>(a);
      p.Nom = n;
      p.Prenom = "Jean";
      p.NumeroIndividu = "AUTRE";
    });
  };
  ASSERT_TRUE(creer(nom));
  for (int i = 1; i <= 999; ++i) {
    std::string n = nom;
    const std::string chiffres = std::to_string(i);
    // The digits end on the 29th character whatever their count: 7 goes in at position 28, counted
    // from 0, and 999 at positions 26 to 28. The 30th character is kept, which is how the
    // conversion numbers a name of full length.
    n.replace(29 - chiffres.size(), chiffres.size(), chiffres);
    ASSERT_TRUE(creer(n)) << n;
  }
  const std::size_t avant = NomsProfesseurs().size();
  const std::uint32_t gep = ProfesseurGEP(nom, "Jean", "111");
  // One answer is prepared for the message that tells who was left out; the count of messages
  // below checks that there was just one.
  reponses_.Repondre(mrOk);
  ZemDeGEP::ImporterProfesseurs();
  EXPECT_EQ(NomsProfesseurs().size(), avant);
  // Left untreated, unlike the teachers who were taken in, and listed by name and first name in
  // ProfesseursNonImportes.
  EXPECT_FALSE(WinProfesseurGEP::Unite().Valeur(gep, &TProfesseurGEP::Traite));
  EXPECT_EQ(ZemDeGEP::ProfesseursNonImportes(), std::vector<std::string>{nom + " Jean"});
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses_.MessagesAffiches()[0].Texte.find(nom), std::string::npos);
}

// The number put in a room's name starts at 2 and replaces a character, so the name gets no
// longer. It goes on the last character up to 13 characters and on the 13th in a name of 14, whose
// last one is kept.
TEST_F(ConversionGEP, ARoomIsCutToFourteenAndNumberedOnItsLastOrThirteenthCharacter) {
  struct TCas {
    std::vector<std::string> existantes;
    std::string gep;
    std::string attendu;
  };
  // CDI taken gives CD2, and with CD2 and CD3 taken too, CD4. The 15 letters A to O are cut to 14,
  // ending in N; when that name is held, the 13th letter, M, becomes 2 and N remains. The 13
  // letters A to M change their last one.
  const std::vector<TCas> cas = {
      {{}, "CDI", "CDI"},
      {{"CDI"}, "CDI", "CD2"},
      {{"CDI", "CD2", "CD3"}, "CDI", "CD4"},
      {{}, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMN"},
      {{"ABCDEFGHIJKLMN"}, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKL2N"},
      {{"ABCDEFGHIJKLM"}, "ABCDEFGHIJKLM", "ABCDEFGHIJKL2"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.gep + " after " + std::to_string(c.existantes.size()));
    // The rooms already there decide the name found, so each case starts on a base without those
    // of the others.
    bases_.Nouvelle();
    for (const std::string& s : c.existantes) ASSERT_TRUE(WinSalle::CreerSalle(s));
    ASSERT_TRUE(WinSalleGEP::CreerSalleGEP(c.gep));
    const std::uint32_t gep = WinSalleGEP::Unite().NumeroCourant();
    ZemDeGEP::ImporterSalles();
    ASSERT_TRUE(WinSalle::AllerALaSalleDeNom(c.attendu));
    // The room made keeps the number of the GEP room it comes from, which tells it from the
    // existing room of nearly the same name.
    EXPECT_EQ(WinSalle::Unite().Tampon()->SalleGEP, gep);
    // One room more and no other: the existing ones are neither renamed nor doubled.
    EXPECT_EQ(NomsSalles().size(), c.existantes.size() + 1);
  }
}

// Every name a room could take being held, the room is left out and told
// (the renaming used to run past the last character code for ever).
TEST_F(ConversionGEP, ARoomWithoutAFreeNameIsLeftOutAndTold) {
  ASSERT_TRUE(WinSalle::CreerSalle("S1"));
  // Holds the names S2 up to S with the character code 255. The results are not checked here, and
  // the count kept next is of the rooms really in the base, so the comparison after the import
  // stands even if some name was not accepted.
  for (int code = '2'; code <= 255; ++code) WinSalle::CreerSalle(std::string("S") + static_cast<char>(code));
  const std::size_t avant = NomsSalles().size();
  ASSERT_TRUE(WinSalleGEP::CreerSalleGEP("S1"));
  reponses_.Repondre(mrOk);
  ZemDeGEP::ImporterSalles();
  EXPECT_EQ(NomsSalles().size(), avant);
  // The name is listed as GEP gives it, not as one of the names tried.
  EXPECT_EQ(ZemDeGEP::SallesNonImportees(), std::vector<std::string>{"S1"});
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses_.MessagesAffiches()[0].Texte.find("S1"), std::string::npos);
}

TEST_F(ConversionGEP, TheGEPAlternationsTakeTheirWeeksAndChoices) {
  // numerateur is the number of weeks of the base's year the alternation covers, out of the 36 set
  // in SetUp; anneeComplete tells whether its domain is the whole year.
  struct TCas {
    std::string code;
    std::int32_t semainesGEP;
    std::uint32_t numerateur;
    std::uint8_t choix;
    bool anneeComplete;
  };
  // 40 weeks are held to the 36 of the base. The three codes in Q share the same 18 weeks and
  // differ by their choice: every other week, the first or the second. T3 has every week of a
  // shorter domain, so its 12 weeks do not come with the full year.
  const std::vector<TCas> cas = {
      {"H", 40, 36, WinAlternance::ToutesLesSemaines, true},
      {"Q", 18, 18, WinAlternance::UneSemaineSurDeux, true},
      {"Q1", 18, 18, WinAlternance::PremiereSemaine, true},
      {"Q2", 18, 18, WinAlternance::SecondeSemaine, true},
      {"T3", 12, 12, WinAlternance::ToutesLesSemaines, false},
  };
  for (const TCas& c : cas)
    ASSERT_TRUE(WinAlternanceGEP::Unite().Creer([&](void* a) {
      auto& g = *static_cast<TAlternanceGEP*>(a);
      g.Code = c.code;
      g.NombreSemaines = c.semainesGEP;
    }));
  ZemDeGEP::ImporterAlternances();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode(c.code));
    // A copy, not a reference into the buffer: the values compared below do not depend on which
    // record stays current.
    const TAlternance a = *WinAlternance::Unite().Tampon();
    EXPECT_EQ(a.Numerateur, c.numerateur);
    EXPECT_EQ(a.ChoixFrequence, c.choix);
    EXPECT_EQ(a.DomaineAlternance == WinDomaine::AnneeComplete, c.anneeComplete);
  }
  EXPECT_TRUE(WinAlternance::AllerALAlternanceDeCode(""));
}

// A group service's course: its teacher with the group's name and the
// classes of the group's divisions, a part giving its division's; a
// division's service its class; a course left without resource goes. A
// group service's course has one teacher, whom the "Simple" distribution
// mode does not suit: given that mode it would lie out of every period,
// and the course list could neither change nor delete it.
TEST_F(ConversionGEP, CoursesFromServicesTakeTheirResources) {
  const std::uint32_t maths = MatiereGEP("0613", "MATHS");
  const std::uint32_t prof = ProfesseurGEP("DURAND", "Paul", "1");
  const std::uint32_t d6A = Division("6A", false);
  const std::uint32_t d6B = Division("6B", false);
  const std::uint32_t ang = Division("6B ANG", true);
  // The first argument tells what the second is: false for a division with one of its parts, true
  // for a group with a division or a part. This link is what leads from the part back to 6B.
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(false, d6B, ang));
  const std::uint32_t euro = GroupeGEP("EURO");
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, euro, d6A));
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, euro, ang));
  // 2 half places make one whole place, so each of the three services can give one course at most,
  // which keeps the final count easy to follow.
  const std::uint32_t sGroupe = Service(maths, prof, true, euro, 2);
  const std::uint32_t sDivision = Service(maths, 0, false, d6A, 2);
  // A group without divisions and a service without a teacher: its course would have neither class
  // nor teacher, the case where it has to go.
  const std::uint32_t sVide = Service(maths, 0, true, GroupeGEP("VIDE"), 2);
  const std::uint32_t avant = WinCours::NombreDeCours();
  ZemDeGEP::ConstruireBaseDepuisGEP();
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6A"));
  const std::uint32_t c6A = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6B"));
  const std::uint32_t c6B = WinClasse::Unite().NumeroCourant();
  EXPECT_EQ(WinClasse::Unite().Tampon()->DivisionGEP, d6B);
  const std::uint32_t p = WinRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(prof);
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("MATHS", "0613"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  // The subject is not twice the same day, in the whole school and in the
  // classes made after it.
  EXPECT_FALSE(WinContrainteMatiereClasse::ContrainteGeneraleAbsente(matiere, matiere));
  EXPECT_TRUE(WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(c6A, matiere, matiere,
                                                                           WinContrainteMatiereClasse::MemeJournee));

  // A resource is a pair of kind and number, because teachers and classes are numbered in
  // different tables and the same number can occur in both. A set is used since the order of the
  // links in a course does not matter.
  struct TAttendu {
    std::uint32_t service;
    std::set<std::pair<std::uint8_t, std::uint32_t>> ressources;
    std::string nomGroupe;
    std::uint8_t repartition;
  };
  // The group EURO holds 6A itself and a part of 6B, so its course has both classes beside the
  // teacher. The service of 6A has no teacher and its course keeps the class alone.
  const std::vector<TAttendu> attendus = {
      {sGroupe, {{RC::Professeur, p}, {RC::Classe, c6A}, {RC::Classe, c6B}}, "EURO", 0},
      {sDivision, {{RC::Classe, c6A}}, "", 0},
  };
  for (const TAttendu& a : attendus) {
    SCOPED_TRACE(a.service);
    const std::uint32_t cours = CoursDuService(a.service);
    ASSERT_NE(cours, 0u);
    const TCours c = WinCours::Unite().Vue()[cours];
    EXPECT_EQ(c.Matiere, matiere);
    EXPECT_EQ(c.ModeRepartition, a.repartition);
    // The period check that follows works on the current course, so the course is made current
    // first; the copy c would not do for it.
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    EXPECT_FALSE(WinCours::CoursHorsPeriodeCoursCourant(WinPeriode::NumeroPeriodeAnneeComplete()));
    // A new course is its own parent, is not placed in the timetable yet and has an identifier.
    EXPECT_EQ(c.CoursPere, cours);
    EXPECT_EQ(c.Etat, WinCours::NonPlace);
    EXPECT_NE(c.IdentifiantCours, 0u);
    std::set<std::pair<std::uint8_t, std::uint32_t>> ressources;
    for (const std::uint8_t genre : {RC::Professeur, RC::Classe})
      for (const std::uint32_t l : RC::RelationsDuCours(cours, genre)) {
        const TRelationCoursRessource r = RC::Unite().Vue()[l];
        ressources.insert({genre, r.Ressource});
        // The group's name is carried by the teacher's link and is not looked for on the class
        // links. The second service has no teacher link, so its empty name is not compared.
        if (genre == RC::Professeur) {
          EXPECT_EQ(r.NomGroupe.str(), a.nomGroupe);
        }
      }
    // Equality of the whole sets: a resource too many fails as much as one too few.
    EXPECT_EQ(ressources, a.ressources);
  }
  EXPECT_EQ(CoursDuService(sVide), 0u);
  // Two courses for three services: the one without resource is not left in the table either.
  EXPECT_EQ(WinCours::NombreDeCours(), avant + 2);
}

// A formation's subject takes its GEP durations in minutes (an hour a place
// here, a half place being 30 minutes): the service duration fixes both
// bounds, the split part taken off the class's; else the bounds of GEP,
// the minimum never above the maximum.
TEST_F(ConversionGEP, AFormationsSubjectTakesItsGEPDurationsInMinutes) {
  // At one place an hour a place is 60 minutes and a half place 30, the rate by which the
  // durations below are worked out.
  WinPreference::InfosBaseCourante().PlacesParHeure = 1;
  struct TCas {
    std::int32_t service, dedoublee, minimum, maximum;
    std::uint32_t dureeMaximum, dureeMinimum, dureeClasse, dureeDedoublee;
  };
  // 8 half places of service are 240 minutes for both bounds; 2 split ones are 60, leaving 180 to
  // the class. Without a service, 4 and 6 give 120 and 180, the class taking the minimum. In the
  // last case the minimum of 240 is brought down to the maximum of 180, and the class keeps 180
  // with the 60 split minutes not taken off.
  const std::vector<TCas> cas = {
      {8, 2, 0, 0, 240, 240, 180, 60},
      {8, 0, 0, 0, 240, 240, 240, 0},
      {0, 0, 4, 6, 180, 120, 120, 0},
      {0, 2, 8, 6, 180, 180, 180, 60},
  };
  const std::uint32_t maths = MatiereGEP("0613", "MATHS");
  std::vector<std::uint32_t> mefsGEP;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const TCas& c = cas[i];
    // Each case has a formation of its own, 10010 to 10013, so one conversion treats them all and
    // the results are found again by code.
    ASSERT_TRUE(WinMEFGEP::Unite().Creer([&](void* a) {
      auto& m = *static_cast<TMEFGEP*>(a);
      m.Code = "1001" + std::to_string(i);
      m.Code2 = "2";
      m.Libelle = "6EME" + std::to_string(i);
    }));
    mefsGEP.push_back(WinMEFGEP::Unite().NumeroCourant());
    ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths, mefsGEP.back(), 0));
    const std::uint32_t r = WinRelationMatiereMEFGEP::Unite().NumeroCourant();
    // A copy is changed so that the other fields of the relation are written back as they were.
    TRelationMatiereMEFGEP l = WinRelationMatiereMEFGEP::Unite().Vue()[r];
    l.DureeService = c.service;
    l.DureeDedoublee = c.dedoublee;
    l.DureeMinimum = c.minimum;
    l.DureeMaximum = c.maximum;
    // The record is made current before the copy goes into the buffer: moving to it loads the
    // stored values there, and done after the copy it would wipe out the new durations before they
    // are written.
    ASSERT_TRUE(WinRelationMatiereMEFGEP::Unite().AllerA(r));
    *WinRelationMatiereMEFGEP::Unite().Tampon() = l;
    ASSERT_TRUE(Xi::Modifier(WinRelationMatiereMEFGEP::Unite().Handle()));
  }
  ZemDeGEP::ConstruireBaseDepuisGEP();
  const std::uint32_t matiere = WinRelationMatiereMatiereGEP::MatiereDeMatiereGEP(maths);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(i);
    const TCas& c = cas[i];
    ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("1001" + std::to_string(i), "2"));
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    EXPECT_EQ(WinMEF::Unite().Tampon()->MEFGEP, mefsGEP[i]);
    ASSERT_TRUE(WinRelationMatiereMEF::AllerALaRelationMatiereMEF(mef, matiere, 0));
    const TRelationMatiereMEF r = *WinRelationMatiereMEF::Unite().Tampon();
    EXPECT_EQ(r.DureeMaximum, c.dureeMaximum);
    EXPECT_EQ(r.DureeMinimum, c.dureeMinimum);
    EXPECT_EQ(r.DureeClasseEtablissement, c.dureeClasse);
    // The split duration is expected in both fields, the formation's own and the establishment's.
    // The class duration is checked in the establishment's alone.
    EXPECT_EQ(r.DureeDedoublee, c.dureeDedoublee);
    EXPECT_EQ(r.DureeDedoubleeEtablissement, c.dureeDedoublee);
    EXPECT_TRUE(r.DepuisGEP);
  }
}

// The class and split durations of a formation's subject brought to its
// GEP service's duration V (minutes) in a class of the formation.
TEST_F(ConversionGEP, AFormationsSubjectIsAdjustedToItsServicesDuration) {
  // classe and dedoublee are the minutes before the adjustment, v the minutes of the GEP service,
  // then the two durations expected.
  struct TCas {
    std::uint32_t classe, dedoublee, v;
    std::uint32_t classeAttendue, dedoubleeAttendue;
  };
  // In each case the class and split minutes end up adding to V. With no split part the class
  // takes all of V, up or down. 60 and 60 for 90 cut the split part to 30; 0 and 60 for 120 raise
  // the split part, the class having none; 60 and 30 for 150 raise the class by the 60 lacking. 60
  // and 60 for 120 already agree and stay.
  const std::vector<TCas> cas = {
      {60, 0, 120, 120, 0},  {180, 0, 120, 120, 0}, {60, 60, 90, 60, 30},
      {0, 60, 120, 0, 120},  {60, 60, 120, 60, 60}, {60, 30, 150, 120, 30},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.classe) + "+" + std::to_string(c.dedoublee) + " -> " + std::to_string(c.v));
    bases_.Nouvelle();
    etab_ = WinEtablissement::NumeroEtablissementPrincipal();
    WinPreference::InfosBaseCourante().PlacesParHeure = 1;
    const std::uint32_t maths = MatiereGEP("0613", "MATHS");
    const std::uint32_t d6A = Division("6A", false);
    // V is in minutes and the service in half places of 30 minutes: 90 becomes 3 and 150 becomes
    // 5.
    ASSERT_NE(Service(maths, 0, false, d6A, static_cast<std::int32_t>(c.v / 30)), 0u);
    // The subjects alone are converted. The class, the formation and their links are laid out by
    // hand, so the durations set below are still untouched when the adjustment is called.
    ZemDeGEP::ImporterMatieres();
    const std::uint32_t matiere = WinRelationMatiereMatiereGEP::MatiereDeMatiereGEP(maths);
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
    // This link and the one between class and formation form the path the adjustment needs, from
    // the formation to its class, to the class's division and to the service.
    ASSERT_TRUE(WinClasse::Unite().Modifier(classe, WinClasse::ChampDivisionGEP, d6A));
    ASSERT_TRUE(WinMEF::CreerMEF("10010", "2", "6EME", "6EME", false));
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(classe, mef));
    ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, matiere, mef, true));
    const std::uint32_t r = WinRelationMatiereMEF::Unite().NumeroCourant();
    namespace R = WinRelationMatiereMEF;
    // Bounds of 60 and 240 minutes, wide enough for each V of the table, from 90 to 150, to lie
    // between them.
    ASSERT_TRUE(R::Unite().Modifier(r, R::ChampDureeMinimum, std::uint32_t{60}));
    ASSERT_TRUE(R::Unite().Modifier(r, R::ChampDureeMaximum, std::uint32_t{240}));
    R::Unite().Modifier(r, R::ChampDureeClasseEtablissement, c.classe);
    R::Unite().Modifier(r, R::ChampDureeDedoubleeEtablissement, c.dedoublee);
    ZemDeGEP::AjusterDureesMatiereMEF();
    EXPECT_EQ(R::Unite().Vue()[r].DureeClasseEtablissement, c.classeAttendue);
    EXPECT_EQ(R::Unite().Vue()[r].DureeDedoubleeEtablissement, c.dedoubleeAttendue);
  }
}

// What the reading of the teachers' files kept for a GEP teacher: his
// details and AHE hours, given to the teacher made for him and, in a
// teachers' update, brought up to date.
TEST_F(ConversionGEP, ATeacherTakesTheDetailsAndAHEHoursOfHisGEPTeacher) {
  // The details, hours and grades are kept in these work stores and not in the base. They must
  // exist before anything is noted and last until the final conversion, hence their removal at the
  // very end.
  GEPStruc::CreerStocksTravailGEP();
  ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("L0100"));
  const std::uint32_t lettres = WinDisciplineGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinAHE::Unite().Creer([](void* a) { static_cast<TAHE*>(a)->Code = "HSA"; }));
  const std::uint32_t hsa = WinAHE::Unite().NumeroCourant();
  // The discipline only the details name: made all the same, and taken by
  // the teacher who has none.
  const std::uint32_t gep = ProfesseurGEP("MARTIN", "Anne", "111");
  // The grades the reading noted with their GEP codes, the base's grade of
  // each label made as the reading makes it.
  using TGradeNote = std::pair<const char*, std::int32_t>;
  // A GEP code is not a grade number of the base: the store ties the code to a label, and the
  // label leads to the grade. Both are therefore laid out, the grade being created if the base
  // does not have that label already.
  for (const auto& [libelle, code] : {TGradeNote{"CERTIFIE", 42}, TGradeNote{"AGREGE", 43}}) {
    void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::Grades);
    GEPStruc::TGradeGEP& g = *static_cast<GEPStruc::TGradeGEP*>(stock);
    g = GEPStruc::TGradeGEP{};
    g.Libelle = libelle;
    g.Code = code;
    ASSERT_TRUE(Xi::Inserer(stock));
    if (!WinGrade::AllerAuGradeDeLibelle(libelle)) {
      ASSERT_TRUE(WinGrade::CreerGrade(libelle));
    }
  }
  // Writes what a reading would leave for the teacher, replacing what an earlier case noted. The
  // store is searched first, to choose between changing the record and inserting it, so a second
  // reading does not add a second record of the same teacher.
  auto noter = [&](const char* ville, std::int32_t minutes, std::int32_t grade, std::uint8_t support) {
    void* d = GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur);
    GEPStruc::TDetailsProfesseurGEP details{};
    details.ProfesseurGEP = gep;
    details.NomJeuneFille = "DURAND";
    details.Adresse = "3 rue des Lilas";
    details.CodePostal = "75011";
    details.Ville = ville;
    details.CodeDiscipline = "L0100";
    details.QuotiteMinutes = 1080;
    details.DateGrade = EncodeDate(2019, 9, 1);
    details.Grade = grade;
    details.GenreSupport = support;
    *static_cast<GEPStruc::TDetailsProfesseurGEP*>(d) = details;
    // The search uses the key just put in the buffer. A record found is loaded over it, which is
    // why the buffer is filled again before the record is changed; otherwise the old values would
    // be written back.
    Xi::Chercher(d, 1);
    if (Xi::Statut == Xi::StatutTrouve) {
      *static_cast<GEPStruc::TDetailsProfesseurGEP*>(d) = details;
      ASSERT_TRUE(Xi::Modifier(d));
    } else {
      *static_cast<GEPStruc::TDetailsProfesseurGEP*>(d) = details;
      ASSERT_TRUE(Xi::Inserer(d));
    }
    void* h = GEPStruc::StockGEP(GEPStruc::TStockGEP::HeuresAHEProfesseur);
    *static_cast<GEPStruc::THeuresAHEProfesseurGEP*>(h) = {gep, hsa, minutes};
    Xi::Chercher(h, 1);
    // The result is kept at once, since Statut is shared and tells of the last operation made on a
    // store. The hours are then put in the buffer again, as with the details.
    const bool trouve = Xi::Statut == Xi::StatutTrouve;
    *static_cast<GEPStruc::THeuresAHEProfesseurGEP*>(h) = {gep, hsa, minutes};
    ASSERT_TRUE(trouve ? Xi::Modifier(h) : Xi::Inserer(h));
  };
  // The cases follow one another on the same teacher, so the order counts. The first makes him and
  // the next two update him. What the last one expects for the grade and the support is what the
  // second left.
  struct TCas {
    const char* ville;
    std::int32_t minutes;
    bool miseAJour;
    std::int32_t grade;    // GEP grade code
    std::uint8_t support;  // kind of support the details tell
    const char* gradeAttendu;
    std::uint8_t supportAttendu;
  };
  // A code the reading did not note leaves the grade, a support read
  // without its occupation (kind 3) the kind.
  for (const TCas& c : {TCas{"PARIS", 90, false, 42, 1, "CERTIFIE", 1}, TCas{"LYON", 120, true, 43, 0, "AGREGE", 0},
                        TCas{"LILLE", 60, true, 99, 3, "AGREGE", 0}}) {
    SCOPED_TRACE(c.ville);
    noter(c.ville, c.minutes, c.grade, c.support);
    if (c.miseAJour)
      ZemDeGEP::MettreAJourProfesseursDepuisGEP();
    else
      ZemDeGEP::ConstruireBaseDepuisGEP();
    // Looked up through the link with the GEP teacher, which the updates have to keep: the details
    // are then read for the same person throughout.
    const std::uint32_t p = WinRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(gep);
    ASSERT_NE(p, 0u);
    ASSERT_TRUE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(p));
    const TInfosProfesseur i = *WinInfosProfesseur::Unite().Tampon();
    EXPECT_EQ(i.NomJeuneFille.str(), "DURAND");
    EXPECT_EQ(i.Adresse.str(), "3 rue des Lilas");
    EXPECT_EQ(i.Ville.str(), c.ville);
    EXPECT_EQ(i.DateGrade, EncodeDate(2019, 9, 1));
    // A grade of 0 is no grade and is read as an empty label, which avoids looking up a record
    // numbered 0.
    EXPECT_EQ(i.Grade != 0 ? WinGrade::Unite().Vue()[i.Grade].Libelle.str() : std::string(), c.gradeAttendu);
    EXPECT_EQ(i.Support, c.supportAttendu);
    ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeDisciplineGEP(lettres));
    const std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
    // The discipline is stored twice, in the teacher's details and on the teacher himself, and the
    // two must name the same record.
    EXPECT_EQ(i.Discipline, discipline);
    EXPECT_EQ(WinProfesseur::Unite().Vue()[p].Discipline, discipline);
    // Kept in minutes: 1080 are 18 hours.
    EXPECT_EQ(WinProfesseur::Unite().Vue()[p].QuotiteService, 1080);
    ASSERT_TRUE(WinRelationProfAHE::AllerALaRelationProfAHE(hsa, p));
    EXPECT_EQ(WinRelationProfAHE::Unite().Tampon()->DureeAHE, c.minutes);
  }
  GEPStruc::DetruireStocksTravailGEP();
}

// What the main window shows of the records a conversion makes or changes
// is marked to be computed or refreshed again.
TEST_F(ConversionGEP, TheTotalsAndRefreshFlagsAreMarkedStale) {
  int durees = 0;
  // The hook is shared by the whole program, so the one installed is kept and put back at the end.
  // The one put in its place refers to the local counter and must not outlive this test.
  const auto installe = WinCours::ServicesFormes.InvaliderDureesCours;
  WinCours::ServicesFormes.InvaliderDureesCours = [&durees] { ++durees; };
  struct TCas {
    const char* nom;
    std::function<void()> executer;
    bool totauxProfesseurs, ecranEtMenus, dureesCours;
  };
  // The test lays out no GEP record, so the marks come with the run itself and not with what it
  // converts. The construction touches the screen, the menus and the course durations; the
  // teachers' update their totals alone; the reclassification the course durations alone.
  const TCas cas[] = {
      {"construction", [] { ZemDeGEP::ConstruireBaseDepuisGEP(); }, false, true, true},
      {"enseignants", [] { ZemDeGEP::MettreAJourProfesseursDepuisGEP(); }, true, false, false},
      {"reclassement", [] { ZemDeGEP::ReclasserCours(); }, false, false, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The flags stay set until somebody clears them: without this, a case expecting false would
    // see what the one before it left.
    durees = 0;
    WinTauxOccupation::TotauxProfesseursModifies = false;
    WinAffichage::EcranAActualiser = WinAffichage::MenusAActualiser = false;
    c.executer();
    EXPECT_EQ(WinTauxOccupation::TotauxProfesseursModifies, c.totauxProfesseurs);
    EXPECT_EQ(WinAffichage::EcranAActualiser, c.ecranEtMenus);
    EXPECT_EQ(WinAffichage::MenusAActualiser, c.ecranEtMenus);
    // The number of calls does not matter, just whether the durations were invalidated at all.
    EXPECT_EQ(durees > 0, c.dureesCours);
  }
  WinCours::ServicesFormes.InvaliderDureesCours = installe;
  // Cleared for the tests that come after, the flags being shared as the hook is.
  WinAffichage::EcranAActualiser = WinAffichage::MenusAActualiser = false;
}

// A GEP discipline gives a discipline when a GEP teacher or the first
// service of a subject names it; the subject takes its service's.
TEST_F(ConversionGEP, TheDisciplinesInUseAreMadeAndGivenToTheirSubjects) {
  // Three disciplines, one for each situation: the first named by a teacher, the second by a
  // service, the third by nobody.
  std::vector<std::uint32_t> d;
  for (const char* nom : {"L0100", "L1300", "L0422"}) {
    ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP(nom));
    d.push_back(WinDisciplineGEP::Unite().NumeroCourant());
  }
  const std::uint32_t prof = ProfesseurGEP("DURAND", "Paul", "1");
  ASSERT_TRUE(WinProfesseurGEP::Unite().Modifier(prof, WinProfesseurGEP::ChampDisciplineGEP, d[0]));
  const std::uint32_t maths = MatiereGEP("0613", "MATHS");
  const std::uint32_t s = Service(maths, prof, false, Division("6A", false), 2);
  ASSERT_TRUE(SG::Unite().Modifier(s, SG::ChampDisciplineGEP, d[1]));
  ZemDeGEP::ConstruireBaseDepuisGEP();
  const std::vector<bool> faites = {true, true, false};

  for (std::size_t i = 0; i < d.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(WinDiscipline::AllerALaDisciplineDeDisciplineGEP(d[i]), faites[i]);
    // The unused discipline is marked as treated too, although nothing was made from it.
    EXPECT_TRUE(WinDisciplineGEP::Unite().Valeur(d[i], &TDisciplineGEP::Traite));
  }
  const std::uint32_t matiere = WinRelationMatiereMatiereGEP::MatiereDeMatiereGEP(maths);
  // The subject takes the service's discipline, the second, while the teacher of that same service
  // keeps his own, the first.
  EXPECT_EQ(WinMatiere::Unite().Vue()[matiere].Discipline, WinDiscipline::NumeroDisciplineDeDisciplineGEP(d[1]));
  const std::uint32_t p = WinRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(prof);
  EXPECT_EQ(WinProfesseur::Unite().Vue()[p].Discipline, WinDiscipline::NumeroDisciplineDeDisciplineGEP(d[0]));
}

// ---- Students and guardians

class ElevesGEPConvertis : public ConversionGEP {
 protected:
  // The clock is set to 1 November 2025 before the class and the students are made, so that
  // nothing dated depends on the day the tests run. The former clock is kept for TearDown.
  void SetUp() override {
    ConversionGEP::SetUp();
    horloge_ = DefinirHorloge([] { return EncodeDate(2025, 11, 1); });
    Preparer();
  }
  // The class 6A of the GEP division 6A in a base managing its students.
  void Preparer() {
    // Called again by a case that makes another base, so whatever belongs to a base is renewed
    // here: the establishment, the count of links and the civilities, whose old numbers would
    // otherwise stay in the list.
    etab_ = WinEtablissement::NumeroEtablissementPrincipal();
    liens_ = 0;
    civilites_.clear();
    WinPreference::InfosBaseCourante().GererEleves = 1;
    GEPStruc::OperationGEP = GEPStruc::OperationEleves;
    d6A_ = Division("6A", false);
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    c6A_ = WinClasse::Unite().NumeroCourant();
    // The class is tied to its division by number and by name, so a student staged in 6A has a
    // class to join from the first update on.
    ASSERT_TRUE(WinClasse::Unite().Modifier(c6A_, WinClasse::ChampDivisionGEP, d6A_));
    ASSERT_TRUE(WinClasse::Unite().Modifier(c6A_, WinClasse::ChampNomDivisionGEP, ShortString<16>("6A")));
    // The civilities are those a new base brings, without the default record. The cases need two
    // different ones, which the check after the loop makes sure of.
    for (auto c = WinCivilite::Unite().Vue().Curseur(0); c.Suivant();)
      if (c.Numero() != WinCivilite::Unite().NumeroParDefaut()) civilites_.push_back(c.Numero());
    ASSERT_GE(civilites_.size(), 2u);
  }
  void TearDown() override {
    // The clock is put back before the inherited part runs, in the reverse order of SetUp.
    DefinirHorloge(horloge_);
    ConversionGEP::TearDown();
  }
  // All staged students share the birth date and the division; a case tells them apart by name and
  // first name. A lien of 0 leaves the student without guardians.
  std::uint32_t EleveGEP(const char* nom, const char* prenom, std::uint32_t lien, const char* email = "") {
    const bool ok = WinEleveGEP::Unite().Creer([&](void* a) {
      auto& e = *static_cast<TEleveGEP*>(a);
      e.Nom = nom;
      e.Prenom = prenom;
      e.Date = EncodeDate(2013, 3, 4);
      e.DivisionGEP = d6A_;
      e.ResponsablesEleveGEP = lien;
      e.EMail = email;
    });
    return ok ? WinEleveGEP::Unite().NumeroCourant() : 0;
  }
  std::uint32_t ResponsableGEP(const char* nom, const char* prenoms, const char* adresse, std::uint32_t civilite) {
    const bool ok = WinResponsableGEP::Unite().Creer([&](void* a) {
      auto& r = *static_cast<TResponsableGEP*>(a);
      r.Nom = nom;
      r.Prenoms = prenoms;
      r.Adresse1 = adresse;
      r.Civilite = civilite;
    });
    return ok ? WinResponsableGEP::Unite().NumeroCourant() : 0;
  }
  // The link is created under a running number, then given its two guardians, 0 standing for none.
  // The students point to this record and not to the guardians, so changing it changes the
  // guardians of a student already staged.
  std::uint32_t LienGEP(std::uint32_t r1, std::uint32_t r2) {
    if (!WinResponsablesEleveGEP::CreerResponsablesEleveGEP(++liens_)) return 0;
    const std::uint32_t n = WinResponsablesEleveGEP::Unite().NumeroCourant();
    WinResponsablesEleveGEP::Unite().Modifier(n, WinResponsablesEleveGEP::ChampResponsableGEP1, r1);
    WinResponsablesEleveGEP::Unite().Modifier(n, WinResponsablesEleveGEP::ChampResponsableGEP2, r2);
    return n;
  }
  // Creates a guardian of the base itself, where ResponsableGEP makes one of the staging tables.
  static std::uint32_t Responsable(const char* nom, const char* prenoms, const char* adresse, std::uint32_t civilite) {
    return WinResponsable::CreerResponsable(nom, prenoms, adresse, civilite) ? WinResponsable::Unite().NumeroCourant()
                                                                             : 0;
  }
  // The students and guardians of the staging tables taken in as a
  // students' update does.
  void MettreAJour(std::int32_t reponseEmail = 0) {
    // The answers are used in the order given: the one to the e-mail question, when the case
    // expects it, comes before the one to the closing message. With 0 no question is expected and
    // the closing message takes the first answer.
    if (reponseEmail != 0) reponses_.Repondre(reponseEmail);
    reponses_.Repondre(mrOk);
    ZemDeGEP::MettreAJourElevesDepuisGEP();
  }
  std::string DernierMessage() const {
    return reponses_.MessagesAffiches().empty() ? "" : reponses_.MessagesAffiches().back().Texte;
  }

  THorloge horloge_;
  std::uint32_t d6A_ = 0, c6A_ = 0, liens_ = 0;
  std::vector<std::uint32_t> civilites_;
};

TEST_F(ElevesGEPConvertis, NewStudentsJoinTheClassOfTheirDivisionWithTheirGuardians) {
  const std::uint32_t r1 = ResponsableGEP("DUPONT", "Marie", "1 rue Haute", civilites_[0]);
  const std::uint32_t r2 = ResponsableGEP("DUPONT", "Pierre", "1 rue Haute", civilites_[1]);
  const std::uint32_t eve = EleveGEP("DUPONT", "Eve", LienGEP(r1, r2));
  MettreAJour();
  // The student is reached through his link with the GEP student, which is also what lets a second
  // update find him and not make another.
  ASSERT_TRUE(WinEleve::AllerAuEleveDEleveGEP(eve));
  const std::uint32_t e = WinEleve::Unite().NumeroCourant();
  EXPECT_EQ(WinRelationRessourceEleve::ClasseDeLEleve(e), c6A_);
  EXPECT_TRUE(WinEleve::Unite().Vue()[e].EstExtrait);
  // The order of the guardians is kept: the first of the GEP link is the first of the student.
  ASSERT_TRUE(WinResponsable::AllerAuResponsable1DeLEleve(e));
  EXPECT_EQ(WinResponsable::Unite().Tampon()->Prenoms.str(), "Marie");
  ASSERT_TRUE(WinResponsable::AllerAuResponsable2DeLEleve(e));
  EXPECT_EQ(WinResponsable::Unite().Tampon()->Prenoms.str(), "Pierre");
  EXPECT_EQ(DernierMessage(), "1 élèves mis à jour");
  // The same data again: nothing differs.
  MettreAJour();
  // The count tells the students changed, not those read, so an update without differences ends
  // with its own message.
  EXPECT_EQ(DernierMessage(), "Aucun élève n'a été mis à jour.");
}

TEST_F(ElevesGEPConvertis, AStudentTakesTheOptionsGEPListsWhenTheyDiffer) {
  const std::uint32_t ang = MatiereGEP("0301", "ANGLAIS");
  const std::uint32_t esp = MatiereGEP("0302", "ESPAGNOL");
  const std::uint32_t lat = MatiereGEP("0303", "LATIN");
  // The subjects are converted before any student: an option is given as a GEP subject and needs
  // the base's subject made from it.
  ZemDeGEP::ImporterMatieres();
  const std::uint32_t eveGEP = EleveGEP("DUPONT", "Eve", 0);
  // Replaces the whole list GEP gives for the student, the order of the vector becoming the rank
  // from 1.
  auto options = [&](const std::vector<std::uint32_t>& matieresGEP) {
    for (auto c = WinRelationMatiereEleveGEP::Unite().Vue().Curseur(0); c.Suivant();) {
      ASSERT_TRUE(WinRelationMatiereEleveGEP::Unite().AllerA(c.Numero()));
      WinRelationMatiereEleveGEP::SupprimerRelationMatiereEleveGEPCouranteAction();
      // The cursor starts again from the beginning after each removal, as the table it walks has
      // just changed; the loop ends when the table is empty.
      c = WinRelationMatiereEleveGEP::Unite().Vue().Curseur(0);
    }
    std::int32_t rang = 0;
    for (const std::uint32_t m : matieresGEP)
      ASSERT_TRUE(WinRelationMatiereEleveGEP::CreerRelationMatiereEleveGEP(++rang, eveGEP, m));
  };
  // Reads the options the base holds for the student and returns their codes by Ordre, so a change
  // of order shows as well as a change of subject.
  auto codes = [&] {
    std::vector<std::pair<std::uint32_t, std::string>> v;
    std::uint32_t eve = 0;
    if (WinEleve::AllerAuEleveDEleveGEP(eveGEP)) eve = WinEleve::Unite().NumeroCourant();
    for (auto c = WinRelationMatiereEleve::Unite().Vue().Curseur(0); c.Suivant();)
      if (c->Eleve == eve) v.push_back({c->Ordre, WinMatiere::Unite().Vue()[c->Matiere].Code.str()});
    std::sort(v.begin(), v.end());
    std::vector<std::string> n;
    for (const auto& [ordre, code] : v) n.push_back(code);
    return n;
  };
  struct TCas {
    std::vector<std::uint32_t> gep;
    std::vector<std::string> attendues;
    std::string message;
  };
  // The cases build on one another for the same student: the first makes him, the second repeats
  // the data and the third changes a subject and the order. In the last, the codes expected are
  // still those of the third.
  const std::vector<TCas> cas = {
      {{ang, lat}, {"0301", "0303"}, "1 élèves mis à jour"},
      {{ang, lat}, {"0301", "0303"}, "Aucun élève n'a été mis à jour."},
      {{esp, ang}, {"0302", "0301"}, "1 élèves mis à jour"},
      // GEP listing none leaves his own.
      {{}, {"0302", "0301"}, "Aucun élève n'a été mis à jour."},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.gep.size());
    options(c.gep);
    MettreAJour();
    EXPECT_EQ(codes(), c.attendues);
    EXPECT_EQ(DernierMessage(), c.message);
  }
}

TEST_F(ElevesGEPConvertis, AGuardianIsFoundByIdentityByCivilityOrByPlainNamesAmongHisStudents) {
  const std::uint32_t marie = Responsable("DUPONT", "Marie", "1 rue Haute", civilites_[0]);
  const std::uint32_t helene = Responsable("HÉLÈNE", "Zoé", "3 rue Basse", civilites_[0]);
  // The second guardian of each link below. He is there to fill the place and is not the one being
  // looked for.
  const std::uint32_t dupont = ResponsableGEP("DUPONT", "Pierre", "", civilites_[0]);
  // Hélène is the guardian of the GEP student Eve's student already.
  ASSERT_TRUE(WinEleve::Unite().Creer([&](void* a) {
    auto& e = *static_cast<TEleve*>(a);
    e.Nom = "DUPONT";
    e.Prenom = "Eve";
    e.Date = EncodeDate(2013, 3, 4);
  }));
  const std::uint32_t eve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(eve));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(helene));
  struct TCas {
    const char* nom;
    const char* prenoms;
    const char* adresse;
    std::uint32_t civilite;
    bool eleveDeHelene;
    std::uint32_t attendu;
  };
  // Name, first names and address together are enough, even with another civility; another address
  // is not, for a guardian without a shared student. Among the guardians of the student concerned,
  // spaces, capitals and accents are ignored and the address does not count, but the first names
  // must still agree, so an added Anne finds nobody.
  const std::vector<TCas> cas = {
      {"DUPONT", "Marie", "1 rue Haute", civilites_[0], false, marie},
      {"DUPONT", "Marie", "1 rue Haute", civilites_[1], false, marie},
      {"DUPONT", "Marie", "2 rue Haute", civilites_[0], false, 0},
      {" helene ", "ZOE", "ailleurs", civilites_[1], true, helene},
      {" helene ", "ZOE", "loin", civilites_[1], false, 0},
      {"HELENE", "Zoe Anne", "ailleurs", civilites_[1], true, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + c.prenoms + " " + c.adresse);
    const std::uint32_t r = ResponsableGEP(c.nom, c.prenoms, c.adresse, c.civilite);
    ASSERT_NE(r, 0u);
    const std::uint32_t e = EleveGEP("DUPONT", ("Eve" + std::to_string(r)).c_str(), LienGEP(r, dupont));
    // This link alone makes the base's student the one the GEP guardian is responsible for. It
    // moves to the student of the case or goes back to 0, so that no case profits from the link of
    // the one before.
    ASSERT_TRUE(WinEleve::Unite().Modifier(eve, WinEleve::ChampEleveGEP, c.eleveDeHelene ? e : 0u));
    EXPECT_EQ(ZemDeGEP::ChercherResponsableExistant(r), c.attendu);
  }
}

// A guardian GEP gives in another's place replaces him in the student's
// links and meetings; the student is updated.
TEST_F(ElevesGEPConvertis, AChangedGuardianReplacesTheOldInTheStudentsMeetings) {
  const std::uint32_t marie = ResponsableGEP("DUPONT", "Marie", "1 rue Haute", civilites_[0]);
  const std::uint32_t eveGEP = EleveGEP("DUPONT", "Eve", LienGEP(marie, 0));
  MettreAJour();
  ASSERT_TRUE(WinEleve::AllerAuEleveDEleveGEP(eveGEP));
  const std::uint32_t eve = WinEleve::Unite().NumeroCourant();
  const std::uint32_t ancienne = WinResponsable::NumeroResponsable1DeLEleve(eve);
  ASSERT_NE(ancienne, 0u);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("PERRIN", "Luc"));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  // The meeting belongs to a session dated after the clock set for these tests, and joins the
  // student to a teacher; the guardian is linked to it on his own.
  ASSERT_TRUE(WinSessionRencontre::CreerSessionRencontre("Soirée 6e", 17 * 60, 120, EncodeDate(2025, 11, 20), 10,
                                                         WinPeriode::NumeroPeriodeAnneeComplete()));
  ASSERT_TRUE(WinRencontre::CreerRencontre(WinSessionRencontre::Unite().NumeroCourant(), eve, prof));
  const std::uint32_t rencontre = WinRencontre::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRencontreResponsable::CreerRelationRencontreResponsable(rencontre, ancienne));

  // GEP now names another guardian first.
  const std::uint32_t paul = ResponsableGEP("MARTIN", "Paul", "5 rue Neuve", civilites_[1]);
  // The change is made in the link the student already points to: the same staged student now
  // names somebody else as first guardian.
  ASSERT_TRUE(WinResponsablesEleveGEP::Unite().Modifier(WinEleveGEP::Unite().Vue()[eveGEP].ResponsablesEleveGEP,
                                                        WinResponsablesEleveGEP::ChampResponsableGEP1, paul));
  // The former guardian is still staged, so she is replaced because the link no longer names her
  // and not because her record is gone.
  ASSERT_TRUE(WinResponsableGEP::Unite().Existe(marie));
  MettreAJour();
  const std::uint32_t nouveau = WinResponsable::NumeroResponsable1DeLEleve(eve);
  ASSERT_NE(nouveau, ancienne);
  EXPECT_EQ(WinResponsable::Unite().Vue()[nouveau].Nom.str(), "MARTIN");
  // The meeting itself stays; its guardian is exchanged, with no trace of the old link beside the
  // new one.
  EXPECT_TRUE(WinRelationRencontreResponsable::ExisteLien(rencontre, nouveau));
  EXPECT_FALSE(WinRelationRencontreResponsable::ExisteLien(rencontre, ancienne));
  EXPECT_EQ(DernierMessage(), "1 élèves mis à jour");
}

TEST_F(ElevesGEPConvertis, TheEmailQuestionIsAskedOnceAndMovesTheStudentsAddresses) {
  struct TCas {
    std::int32_t reponse;
    bool transfere;
  };
  for (const TCas& c : {TCas{mrYes, true}, TCas{mrNo, false}}) {
    SCOPED_TRACE(c.reponse);
    bases_.Nouvelle();
    Preparer();
    const std::uint32_t r1 = ResponsableGEP("DUPONT", "Marie", "1 rue Haute", civilites_[0]);
    const std::uint32_t r2 = ResponsableGEP("MARTIN", "Paul", "5 rue Neuve", civilites_[0]);
    // Two students have an address that could be moved, so a question asked for each student would
    // be counted twice.
    EleveGEP("DUPONT", "Eve", LienGEP(r1, 0), "eve@exemple.fr");
    EleveGEP("MARTIN", "Léo", LienGEP(r2, 0), "leo@exemple.fr");
    // The messages of both cases pile up in the same list; counting from here leaves out those of
    // the case before.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    MettreAJour(c.reponse);
    std::size_t questions = 0;
    for (std::size_t i = avant; i < reponses_.MessagesAffiches().size(); ++i)
      if (reponses_.MessagesAffiches()[i].Texte.find("transférer") != std::string::npos) ++questions;
    EXPECT_EQ(questions, 1u);
    for (const char* nom : {"DUPONT", "MARTIN"}) {
      SCOPED_TRACE(nom);
      std::uint32_t eleve = 0;
      for (auto e = WinEleve::Unite().Vue().Curseur(0); e.Suivant();)
        if (e->Nom.vue() == nom) eleve = e.Numero();
      ASSERT_NE(eleve, 0u);
      const std::uint32_t r = WinResponsable::NumeroResponsable1DeLEleve(eleve);
      // Yes moves the address: the student's is emptied and the guardian's filled. No leaves the
      // student his and the guardian none. The two checks together tell a move from a copy.
      EXPECT_EQ(WinEleve::Unite().Vue()[eleve].Email.size() == 0, c.transfere);
      EXPECT_EQ(WinResponsable::Unite().Vue()[r].EMail.size() != 0, c.transfere);
    }
  }
}

// A SCONET update of a base of one establishment takes its students
// whatever establishments the transfer names; the filter ends with it.
TEST_F(ElevesGEPConvertis, ASconetUpdateOfASingleEstablishmentTakesItsStudents) {
  const std::uint32_t eveGEP = EleveGEP("DUPONT", "Eve", 0);
  // Starts at true so that the false expected afterwards has to come from the call.
  bool refuse = true;
  reponses_.Repondre(mrOk);
  // The transfer names an establishment that is not the base's. With a single establishment in the
  // base that does not exclude the student, who is taken in all the same.
  ZemDeGEP::MettreAJourElevesSCONET({etab_ + 7}, refuse);
  EXPECT_FALSE(refuse);
  EXPECT_FALSE(ZemDeGEP::ElevesRefuses());
  EXPECT_TRUE(WinEleve::AllerAuEleveDEleveGEP(eveGEP));
  // After the update the current establishment alone is retained again, and the one the transfer
  // named is not.
  EXPECT_TRUE(ZemDeGEP::EtablissementRetenu(etab_));
  EXPECT_FALSE(ZemDeGEP::EtablissementRetenu(etab_ + 7));
}

TEST_F(ConversionGEP, TheGeneratedCollegesFolderGivesItsTeachersClassesAndCourses) {
  namespace Gen = generateur;
  DossierTemporaire dossier;
  Gen::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
  const std::string gep = dossier.fichier("College-GEP");
  ASSERT_TRUE(Gen::EcrireDossierGep(gep, base, nullptr, &erreur)) << erreur;
  // The generated base has served to write the folder and is given up here: whatever is found
  // afterwards comes from the reading and the conversion.
  bases_.Nouvelle();
  // The grid of an hour a place, as the import window asks it first.
  WinPreference::InfosBaseCourante().PlacesParHeure = 1;
  // The operation and the layout are set before the catalogue is built and the files are read, as
  // the window does. The default answer replies to any question on the way.
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
  GEPdeDBF::DefinirEtablissementImport(0);
  reponses_.ReponseParDefaut(mrYes);
  ASSERT_TRUE(GEPdeDBF::ConstruireCatalogueGEP(gep, true));
  std::uint32_t etablissement = 0;
  ASSERT_TRUE(GEPdeDBF::EtablissementDeLImport(gep, etablissement, 0));
  // The teachers' details are kept around the reading for the conversion.
  GEPStruc::CreerStocksTravailGEP();
  // The order matters: the catalogue and the establishment first, the work stores before the
  // reading that fills them, then the conversion that uses them. The stores and the catalogue are
  // released after that.
  ASSERT_TRUE(GEPdeDBF::LireFichiersGEP());
  ZemDeGEP::ConstruireBaseDepuisGEP();
  GEPStruc::DetruireStocksTravailGEP();
  GEPdeDBF::LibererCatalogueGEP();

  const std::uint32_t e = WinEtablissement::NumeroEtablissementCourant();
  std::size_t professeursGEP = 0, divisionsGEP = 0;
  // Returning false carries the walk on through all the teachers of the establishment; the count
  // reached then serves as measure for the details below.
  WinProfesseurGEP::ParcourirProfesseursGEPDEtablissement(e, [&] {
    ++professeursGEP;
    EXPECT_TRUE(WinProfesseurGEP::Unite().Tampon()->Traite);
    EXPECT_NE(WinRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(
                  WinProfesseurGEP::Unite().NumeroCourant()), 0u);
    return false;
  });
  EXPECT_GT(professeursGEP, 10u);
  std::size_t details = 0;
  for (auto c = WinInfosProfesseur::Unite().Vue().Curseur(0); c.Suivant();)
    if (c->Adresse.size() != 0 && WinProfesseur::Unite().Existe(c->Professeur)) ++details;
  EXPECT_GT(details, professeursGEP / 2);
  // At least as many and not exactly as many, since the base may have teachers who do not come
  // from the folder.
  EXPECT_GE(NomsProfesseurs().size(), professeursGEP);
  // Every subject made is among the extracted ones the subjects list shows.
  std::size_t matieres = 0;
  for (auto c = WinMatiere::Unite().Vue().Curseur(0); c.Suivant();)
    if (WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(c.Numero(), e) != 0) {
      ++matieres;
      EXPECT_TRUE(c->EstExtraite) << c->Code.str();
    }
  EXPECT_GT(matieres, 5u);
  for (auto c = WinDivisionGEP::Unite().Vue().Curseur(0); c.Suivant();) {
    // The parts are passed over: a class is looked for at each whole division.
    if (c->Partie) continue;
    ++divisionsGEP;
    SCOPED_TRACE(c->Nom.str());
    ASSERT_TRUE(WinClasse::AllerALaClasseDeDivisionGEP(c.Numero()));
    EXPECT_EQ(WinClasse::Unite().Tampon()->NomDivisionGEP.vue(), c->Nom.vue());
    const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
    // Its formations are those of its division.
    std::size_t formations = 0, formationsGEP = 0;
    for (auto l = WinRelationClasseMEF::Unite().Vue().Curseur(0); l.Suivant();)
      if (l->Classe == classe) ++formations;
    for (auto l = WinRelationDivisionMEFGEP::Unite().Vue().Curseur(0); l.Suivant();)
      if (l->DivisionGEP == c.Numero()) ++formationsGEP;
    EXPECT_EQ(formations, formationsGEP);
  }
  EXPECT_GT(divisionsGEP, 5u);
  EXPECT_GT(WinRelationClasseMEF::Unite().Nombre(), 0u);
  EXPECT_GT(WinRelationMatiereMEF::Unite().Nombre(), 0u);
  std::size_t services = 0, servis = 0;
  for (auto c = SG::Unite().Vue().Curseur(0); c.Suivant();) {
    // Less than 2 half places make no whole place, so such a service rightly has no course and
    // would spoil the comparison.
    if (c->Etablissement != e || c->DureeEnseignee < 2) continue;
    ++services;
    if (CoursDuService(c.Numero()) != 0) ++servis;
  }
  EXPECT_GT(services, 50u);
  // Every service names what the folder stages: each gives its courses.
  EXPECT_EQ(servis, services);
  // A service longer than a day gives several courses, so there can be more courses than services.
  EXPECT_GE(WinCours::NombreDeCours(), services);

  // The new students' import of the same folder: each staged student in the
  // class of his division, with his guardians.
  GEPStruc::OperationGEP = GEPStruc::OperationNouveauxEleves;
  // The first catalogue was released after the construction, so it is built again. The work stores
  // are not, being needed for the teachers' details alone.
  ASSERT_TRUE(GEPdeDBF::ConstruireCatalogueGEP(gep, true));
  ASSERT_TRUE(GEPdeDBF::EtablissementDeLImport(gep, etablissement, 0));
  ASSERT_TRUE(GEPdeDBF::LireFichiersGEP());
  // Set before the update, as the base has to manage its students for them to be taken in.
  WinPreference::InfosBaseCourante().GererEleves = 1;
  ZemDeGEP::MettreAJourElevesDepuisGEP();
  GEPdeDBF::LibererCatalogueGEP();
  // Checked before the loop, which would otherwise pass without testing anything if no student had
  // been staged.
  ASSERT_GT(WinEleveGEP::NombreDElevesGEP(), 50u);
  std::size_t eleves = 0, avecResponsable = 0;
  for (auto c = WinEleveGEP::Unite().Vue().Curseur(0); c.Suivant();) {
    ASSERT_TRUE(WinEleve::AllerAuEleveDEleveGEP(c.Numero())) << c->Nom.str();
    const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
    ++eleves;
    // Moves to the class of the student's own division, whose number the next check compares with
    // the class he really joined.
    ASSERT_TRUE(WinClasse::AllerALaClasseDeDivisionGEP(c->DivisionGEP)) << c->Nom.str();
    EXPECT_EQ(WinRelationRessourceEleve::ClasseDeLEleve(eleve), WinClasse::Unite().NumeroCourant()) << c->Nom.str();
    if (WinResponsable::NumeroResponsable1DeLEleve(eleve) != 0) ++avecResponsable;
  }
  EXPECT_EQ(eleves, WinEleveGEP::NombreDElevesGEP());
  EXPECT_GT(avecResponsable, eleves / 2);
}

}  // namespace
}  // namespace zem::tests
