// The mail merge's sources and recipients: the sources a list gives (with
// the students selected elsewhere), students of classes, parts and groups
// taken once, a recipient per guardian receiving the correspondence and
// per student, a council's recipients in their order, absences grouped by
// teacher, and who can receive an SMS.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/PublipostageDeTest.h"

namespace zem::tests {
namespace {

using Genres = std::vector<std::tuple<std::uint8_t, std::uint32_t, std::int32_t>>;

// Kind, record and template of each recipient, in order.
Genres Destinataires(const TInfosPublipostage& infos) {
  Genres g;
  for (int i = 0; i < infos.NombreDestinataires(); ++i) {
    const TDestinataire& d = *infos.Destinataire(i);
    g.emplace_back(d.Genre(), d.Ressource, d.LettreType);
  }
  return g;
}

class Publipostage : public PublipostageDeTest {};

TEST(TelephoneValide, TenCharactersThatReadAsANonZeroInteger) {
  const struct {
    const char* telephone;
    bool valide;
  } cas[] = {
      {"06 12 34 56 78", true},  {"0612345678", true},    {"06-12-34-56-78", true},
      {"06-12-34-56-7", false},  {"0000000000", false},   {"061234567890", false},
      {"06 12 34 5a 78", false}, {"9999999999", false},  // above a signed 32-bit integer
      {"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(TelephoneValide(c.telephone), c.valide) << c.telephone;
}

TEST_F(Publipostage, FromTheTeachersListTheStudentsSelectedElsewhereAreASecondSource) {
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
  Liste(2, {profs_[3]}, {}, profs_);
  Liste(4, {ana, tom}, {}, {ana, tom});
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 2);
  EXPECT_EQ(infos.GenreListeSource(0), 2);
  EXPECT_EQ(infos.PartiesSource(0), 0b111);
  EXPECT_EQ(infos.NombrePartiesSource(0), 3);
  EXPECT_EQ(infos.GenreListeSource(1), 4);
  EXPECT_EQ(infos.PartiesSource(1), 0b001);
  EXPECT_EQ(infos.NombreElements(1, 0), 2);
  EXPECT_EQ(infos.GenresDestinataires, 0b001);
  EXPECT_EQ(infos.Categorie, 2);
  EXPECT_FALSE(infos.MultiGenre);

  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreProfesseur, 7);
  EXPECT_EQ(infos.Construire(0, 0), 1);
  EXPECT_EQ(Destinataires(infos), (Genres{{0, profs_[3], 7}}));
  EXPECT_EQ(infos.Construire(0, 2), 6);
  EXPECT_EQ(std::get<1>(Destinataires(infos)[5]), profs_[5]);
  // The students' source with a teacher's template: nobody.
  EXPECT_EQ(infos.Construire(1, 0), 0);
}

TEST_F(Publipostage, AListWithoutItemsOrWithoutProviderGivesNoSource) {
  Liste(2, {}, {}, {});
  TInfosPublipostageFromAffichageListe vide;
  EXPECT_EQ(vide.Initialiser(), 0);
  FournisseurListes() = {};
  TInfosPublipostageFromAffichageListe sans;
  EXPECT_EQ(sans.Initialiser(), 0);
}

TEST_F(Publipostage, SettingsByTheKindOfList) {
  const struct {
    std::uint8_t courante, source, parties, genres, categorie;
    bool multi;
  } cas[] = {
      {2, 2, 0b111, 0b001, 2, false},  {3, 3, 0b111, 0b110, 2, false},
      {4, 4, 0b111, 0b110, 2, false},  {5, 5, 0b111, 0b110, 2, false},
      {10, 13, 0b111, 0b111, 1, true},  // sessions and councils: the councils
      {13, 13, 0b011, 0b111, 1, true},
  };
  for (const auto& c : cas) {
    listes_.clear();
    Liste(c.source, {1}, {1}, {1});
    listeCourante_ = c.courante;
    TInfosPublipostageFromAffichageListe infos;
    ASSERT_EQ(infos.Initialiser(), 1) << int(c.courante);
    EXPECT_EQ(infos.GenreListeSource(0), c.source) << int(c.courante);
    EXPECT_EQ(infos.PartiesSource(0), c.parties) << int(c.courante);
    EXPECT_EQ(infos.GenresDestinataires, c.genres) << int(c.courante);
    EXPECT_EQ(infos.Categorie, c.categorie) << int(c.courante);
    EXPECT_EQ(infos.MultiGenre, c.multi) << int(c.courante);
  }
}

// Class C1's students come before C0's in the list, but the recipients go
// in increasing student Numero; a guardian of two students gets two
// letters, a guardian not receiving the correspondence none.
TEST_F(Publipostage, FromTheClassesListOneRecipientPerStudentAndGuardian) {
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
  const std::uint32_t lea = Eleve("Petit", "Léa", classes_[0]);
  const std::uint32_t abel = Responsable("Abel", "Marc", monsieur_);
  const std::uint32_t petit = Responsable("Petit", "Anne", madame_);
  const std::uint32_t petit2 = Responsable("Petit", "Paul", monsieur_);
  Parents(ana, abel, true);
  Parents(tom, petit, true, petit2, false);
  Parents(lea, petit, true, petit2, true);
  listeCourante_ = 3;
  Liste(3, {}, {}, {classes_[1], classes_[0]});
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreResponsable, 3);
  ASSERT_EQ(infos.Construire(0, 2), 4);
  EXPECT_EQ(Destinataires(infos), (Genres{{1, abel, 3}, {1, petit, 3}, {1, petit, 3}, {1, petit2, 3}}));
  const std::vector<std::uint32_t> eleves{ana, tom, lea, lea};
  for (int i = 0; i < 4; ++i) {
    const auto* c = infos.Destinataire(i)->ContexteDeClasse<TContextePublipostageEleve>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Eleve, eleves[static_cast<std::size_t>(i)]);
  }
  // The student's template (and the guardian's): the first kind chosen
  // decides.
  infos.ChoisirLettreType(GenreEleve, 4);
  ASSERT_EQ(infos.Construire(0, 2), 4);
  EXPECT_EQ(infos.PremierGenreChoisi(), GenreResponsable);
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreEleve, 4);
  EXPECT_EQ(infos.Construire(0, 2), 3);
  EXPECT_EQ(Destinataires(infos), (Genres{{2, ana, 4}, {2, tom, 4}, {2, lea, 4}}));
  EXPECT_EQ(infos.GenresDesDestinataires(), 0b100);
  // No template: nobody.
  infos.ViderLettresTypes();
  EXPECT_EQ(infos.Construire(0, 2), 0);
}

TEST_F(Publipostage, StudentsReachedTwiceThroughGroupsOrPartsAreTakenOnce) {
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
  const std::uint32_t lea = Eleve("Roy", "Léa", classes_[2]);
  ASSERT_TRUE(WinGroupe::CreerGroupe("Euro"));
  const std::uint32_t euro = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
  const std::uint32_t latin = WinGroupe::Unite().NumeroCourant();
  namespace C = WinRelationGroupeComposante;
  ASSERT_TRUE(C::CreerRelationGroupeComposante(euro, classes_[0], C::GenreClasse));
  ASSERT_TRUE(C::CreerRelationGroupeComposante(euro, classes_[1], C::GenreClasse));
  ASSERT_TRUE(C::CreerRelationGroupeComposante(latin, classes_[1], C::GenreClasse));
  ASSERT_TRUE(C::CreerRelationGroupeComposante(latin, classes_[2], C::GenreClasse));
  listeCourante_ = 5;
  // Selected rows: both groups, class C1 again and a row that is none.
  Liste(5, {101, 102, 103, 104}, {}, {euro, latin});
  lignes_[{5, 101}] = {1, latin};
  lignes_[{5, 102}] = {1, euro};
  lignes_[{5, 103}] = {2, classes_[1]};
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreEleve, 1);
  ASSERT_EQ(infos.Construire(0, 0), 3);
  EXPECT_EQ(Destinataires(infos), (Genres{{2, ana, 1}, {2, tom, 1}, {2, lea, 1}}));
  ASSERT_EQ(infos.Construire(0, 2), 3);
  EXPECT_EQ(Destinataires(infos), (Genres{{2, ana, 1}, {2, tom, 1}, {2, lea, 1}}));
}

TEST_F(Publipostage, ACouncilGivesItsTeachersThenItsConvokedStudentsThenGuardians) {
  const std::uint32_t cours1 = Conseil(0, {{2, true}, {1, true}});
  const std::uint32_t conseil1 = conseils_[cours1];
  const std::uint32_t cours2 = Conseil(1, {{4, true}});
  const std::uint32_t conseil2 = conseils_[cours2];
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t abel = Responsable("Abel", "Marc", monsieur_);
  ASSERT_TRUE(WinEleveConseil::CreerEleveConseil("ABEL Ana", classes_[0]));
  ASSERT_TRUE(WinEleveConseil::ModifierEleveEleveConseilCourant(ana));
  const std::uint32_t anaConseil = WinEleveConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinParentDEleveConseil::CreerParentDEleveConseilDeResponsable(abel));
  const std::uint32_t abelConseil = WinParentDEleveConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinParentDEleveConseil::CreerParentDEleveConseil("Sans Responsable"));
  const std::uint32_t sansResponsable = WinParentDEleveConseil::Unite().NumeroCourant();
  // Both councils convoke the guardian; the first also the student and a
  // parent who is no guardian of the base.
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseil1, 3, abelConseil));
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseil1, 3, sansResponsable));
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseil1, 2, anaConseil));
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseil2, 3, abelConseil));
  listeCourante_ = 13;
  Liste(13, {conseil1, conseil2}, {}, {});
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreProfesseur, 1);
  infos.ChoisirLettreType(GenreResponsable, 2);
  infos.ChoisirLettreType(GenreEleve, 3);
  ASSERT_EQ(infos.Construire(0, 0), 6);
  EXPECT_EQ(Destinataires(infos), (Genres{{0, profs_[2], 1},
                                          {0, profs_[1], 1},
                                          {2, ana, 3},
                                          {1, abel, 2},
                                          {0, profs_[4], 1},
                                          {1, abel, 2}}));
  for (int i = 0; i < 6; ++i) {
    const auto* c = infos.Destinataire(i)->ContexteDeClasse<TContextePublipostageConseil>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Conseil, i < 4 ? conseil1 : conseil2);
    // The council's guardian has no student context.
    EXPECT_EQ(infos.Destinataire(i)->ContexteDeClasse<TContextePublipostageEleve>(), nullptr);
  }
  // Its context makes the council, its course and its session current; a
  // teacher without details record is positioned all the same (his letter
  // reads the details as empty) and none is made for him.
  const std::uint32_t details = WinInfosProfesseur::Unite().Nombre();
  ASSERT_FALSE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(profs_[2]));
  EXPECT_TRUE(infos.Destinataire(0)->Positionner());
  EXPECT_EQ(WinProfesseur::Unite().NumeroCourant(), profs_[2]);
  EXPECT_EQ(WinConseilDeClasse::Unite().NumeroCourant(), conseil1);
  infos.Destinataire(0)->Restaurer();
  EXPECT_EQ(WinInfosProfesseur::Unite().Nombre(), details);
  TDestinataire& d = *infos.Destinataire(2);
  ASSERT_TRUE(WinCours::AllerAuCours(cours2));
  EXPECT_TRUE(d.Positionner());
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours1);
  EXPECT_EQ(WinConseilDeClasse::Unite().NumeroCourant(), conseil1);
  d.Restaurer();
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours2);
  // Only the kinds whose template is chosen.
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreEleve, 3);
  EXPECT_EQ(infos.Construire(0, 0), 1);
  // A council whose course is missing: its convoked persons, no teacher.
  ASSERT_TRUE(WinConseilDeClasse::AllerAuConseil(conseil1));
  WinConseilDeClasse::Unite().Tampon()->Cours = 99999;
  ASSERT_TRUE(Xi::Modifier(WinConseilDeClasse::Unite().Handle()));
  infos.ChoisirLettreType(GenreProfesseur, 1);
  infos.ChoisirLettreType(GenreResponsable, 2);
  EXPECT_EQ(infos.Construire(0, 0), 4);
  EXPECT_EQ(Destinataires(infos), (Genres{{2, ana, 3}, {1, abel, 2}, {0, profs_[4], 1}, {1, abel, 2}}));
}

TEST_F(Publipostage, FromAbsencesOneRecipientPerSubstituteWithAllTheAbsencesHeTakes) {
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
  std::vector<std::uint32_t> absences;
  // Absent teacher, substitute, first place: the substitute 3 takes the
  // courses of two absent teachers (0 and 2), the substitute 1 those of 2;
  // the last absence is a study hall, nobody to write to.
  struct Cas {
    int absent, remplacant, debut;
  };
  for (const Cas& c : std::vector<Cas>{{0, 3, 0}, {2, 1, 10}, {2, 3, 20}, {0, 3, 30}, {4, -1, 40}}) {
    const auto rang = [&](int i) { return profs_[static_cast<std::size_t>(i)]; };
    ASSERT_TRUE(WinAbsence::CreerAbsence(c.debut, c.debut + 4, motif, rang(c.absent),
                                         c.remplacant > 0 ? static_cast<std::int32_t>(rang(c.remplacant))
                                                          : c.remplacant,
                                         matiere_));
    absences.push_back(WinAbsence::Unite().NumeroCourant());
  }
  TInfosPublipostageFromTableauAbsences infos;
  // An absence Numero without record is skipped.
  infos.Absences = {absences[0], absences[1], 9999, absences[2], absences[3], absences[4]};
  ASSERT_EQ(infos.Initialiser(), 1);
  EXPECT_EQ(infos.GenresDestinataires, 0b001);
  EXPECT_EQ(infos.Categorie, 0);
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreProfesseur, 5);
  ASSERT_TRUE(WinAbsence::AllerAAbsence(absences[1]));
  ASSERT_EQ(infos.Construire(0, 0), 2);
  EXPECT_EQ(WinAbsence::Unite().NumeroCourant(), absences[1]);
  EXPECT_EQ(Destinataires(infos), (Genres{{0, profs_[3], 5}, {0, profs_[1], 5}}));
  const auto* c = infos.Destinataire(0)->ContexteDeClasse<TContextePublipostageAbsence>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Absences, (std::vector<std::uint32_t>{absences[0], absences[2], absences[3]}));
  EXPECT_EQ(c->Absence(3), 0u);
  EXPECT_EQ(infos.Destinataire(0)->ContexteDeClasse<TContextePublipostageConseil>(), nullptr);
  EXPECT_EQ(infos.Destinataire(0)->Categorie(), 0);
  // Built again: the same, not twice as many.
  EXPECT_EQ(infos.Construire(0, 0), 2);
  EXPECT_EQ(infos.Contextes.size(), 2u);
}

TEST_F(Publipostage, RecipientsNamesAddressesAndSMS) {
  namespace P = WinProfesseur;
  ASSERT_TRUE(P::AllerAuProfesseur(profs_[0]));
  ASSERT_TRUE(P::ModifierNomProfesseurCourant("Dupont"));
  ASSERT_TRUE(P::ModifierPrenomProfesseurCourant("élise"));
  ASSERT_TRUE(P::ModifierEMailProfesseurCourant("e.dupont@ecole.fr"));
  ASSERT_TRUE(P::ModifierAccepteSMSProfesseurCourant(true));
  ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
  ASSERT_TRUE(WinInfosProfesseur::ModifierNumeroTel2InfosProfesseurCourant("06 12 34 56 78"));
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[0]);
  const std::uint32_t petit = Responsable("Petit", "Anne", madame_);
  ASSERT_TRUE(WinResponsable::ModifierTelephonePortableResponsableCourant("06-12-34-56-7"));
  ASSERT_TRUE(WinResponsable::ModifierAvecSMSResponsableCourant(true));
  TInfosPublipostageFromTableauAbsences infos;
  TDestinataireProfesseur dupont(infos, profs_[0]);
  TDestinataireProfesseur p1(infos, profs_[1]);
  TDestinataireEleve eleve(infos, tom);
  TDestinataireResponsable responsable(infos, petit, SansEleve);
  std::string texte;
  dupont.Nom(texte);
  EXPECT_EQ(texte, "Dupont É.");
  p1.Nom(texte);
  EXPECT_EQ(texte, "P1");
  eleve.Nom(texte);
  EXPECT_EQ(texte, WinEleve::NomPrenomEleve(tom));
  responsable.Nom(texte);
  EXPECT_EQ(texte, "Petit Anne");
  EXPECT_TRUE(dupont.AMail());
  EXPECT_FALSE(p1.AMail());
  // The teacher's number is read with its details made current.
  ASSERT_TRUE(dupont.Positionner());
  dupont.TelephoneSMS(texte);
  EXPECT_EQ(texte, "0612345678");
  EXPECT_TRUE(dupont.PeutRecevoirSMS());
  dupont.Restaurer();
  // The sending form counts its recipients before positioning any: the
  // number is found with another teacher's details current, which stay so.
  ASSERT_TRUE(P::AllerAuProfesseur(profs_[1]));
  ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
  const std::uint32_t autres = WinInfosProfesseur::Unite().NumeroCourant();
  dupont.TelephoneSMS(texte);
  EXPECT_EQ(texte, "0612345678");
  EXPECT_TRUE(dupont.PeutRecevoirSMS());
  EXPECT_FALSE(p1.PeutRecevoirSMS());
  EXPECT_EQ(WinInfosProfesseur::Unite().NumeroCourant(), autres);
  // Nine digits; then no SMS accepted.
  EXPECT_FALSE(responsable.PeutRecevoirSMS());
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(petit));
  ASSERT_TRUE(WinResponsable::ModifierTelephonePortableResponsableCourant("06 12 34 56 78"));
  EXPECT_TRUE(responsable.PeutRecevoirSMS());
  ASSERT_TRUE(WinResponsable::ModifierAvecSMSResponsableCourant(false));
  EXPECT_FALSE(responsable.PeutRecevoirSMS());
  // Created outside Destinataires: not the merge's.
  EXPECT_EQ(infos.NombreDestinataires(), 0);
}

}  // namespace
}  // namespace zem::tests
