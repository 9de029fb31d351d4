// The merge fields: the groups a letter or an SMS gets from its kind of
// recipient, category and mode, their menu, each field's value for a
// recipient made current, the tags replaced in a letter and in an SMS, and
// the spell checker's rule for tags.

#include <gtest/gtest.h>

#include <QTextDocument>

#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Modules.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "publish/letters/PublipostageDeTest.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"

namespace zem::tests {
namespace {

using Traduction::Traduire;

// Builds the expected tag from the end of a translation key, so the tests follow the translated
// names instead of repeating them. Tag("BaliseNomProf") translates
// RubriqueCourrierZEMBaliseNomProf, and Balise then puts the marks around it.
std::string Tag(const char* fin) {
  return TRubriques::Balise(Traduire(std::string("RubriqueCourrierZEM") + fin));
}

// The titles are taken in the order of the groups, so comparing the result checks their order and
// number as well as their text.
std::vector<std::string> Titres(const TRubriquesCourrier& c) {
  std::vector<std::string> t;
  for (int i = 0; i < c.NombreDeGroupes(); ++i) t.push_back(c.Groupe(i)->Titre);
  return t;
}

// Holds the expected group titles on top of the records the base fixture prepares. The first group
// of a configured set has an empty title, which is what generique_ stands for.
class Rubriques : public PublipostageDeTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first: the tests use its classes, teachers and civilities.
    PublipostageDeTest::SetUp();
    generique_ = "";
    prof_ = Traduire("RubriqueCourrierZEMTitreProfesseurs");
    resp_ = Traduire("RubriqueCourrierZEMTitreResponsables");
    eleve_ = Traduire("RubriqueCourrierZEMTitreEleves");
    remp_ = Traduire("RubriqueCourrierZEMTitreRemplacements");
    conseil_ = Traduire("RubriqueCourrierZEMTitreConseils");
  }
  std::string generique_, prof_, resp_, eleve_, remp_, conseil_;
};

TEST_F(Rubriques, TheGroupsByKindOfRecipientAndCategory) {
  // Read by category, the cases show that 0 adds the replacements group to a teacher's or
  // guardian's letter, 1 adds the council group, and 2 adds neither. Kind 3 gets the generic group
  // alone.
  const struct {
    std::uint8_t genre, categorie;
    std::vector<std::string> titres;
  } cas[] = {
      {0, 0, {generique_, prof_, remp_}},
      {0, 2, {generique_, prof_}},
      {1, 0, {generique_, resp_, eleve_, remp_}},
      {1, 1, {generique_, resp_, conseil_}},  // no students group for a council
      {1, 2, {generique_, resp_, eleve_}},
      {2, 1, {generique_, eleve_, conseil_}},
      {3, 2, {generique_}},
  };
  for (const auto& c : cas) {
    // A new set for each case keeps the previous configuration from having a part in the result.
    TRubriquesCourrierZEM r;
    r.Configurer(c.genre, c.categorie, 0);
    // The two numbers are printed as int because a std::uint8_t would go to the stream as a
    // character.
    EXPECT_EQ(Titres(r), c.titres) << int(c.genre) << " " << int(c.categorie);
  }
  TRubriquesCourrierZEM r;
  r.Configurer(1, 1, 0);
  // The recipient's group is given only for the kind configured, here 1. A caller that asks for
  // another kind gets null and must be ready for it.
  EXPECT_EQ(r.GroupeDuDestinataire(1), r.GroupeDeClasse<TRubriquesResponsables>());
  EXPECT_EQ(r.GroupeDuDestinataire(2), nullptr);
  EXPECT_EQ(r.GroupeDuDestinataire(0), nullptr);
}

TEST_F(Rubriques, ConfiguringAgainTheSameWayKeepsTheSameFields) {
  TRubriquesCourrierZEM r;
  r.Configurer(0, 0, 0);
  // The address of a field is kept to tell reuse from rebuilding: the same pointer after the
  // second call means the fields were not made anew. It is not used once the mode has changed.
  TRubriqueItem* date = r.Groupe(0)->RubriqueDIndice(0);
  r.Configurer(0, 0, 0);
  EXPECT_EQ(r.Groupe(0)->RubriqueDIndice(0), date);
  r.Configurer(0, 0, 1);
  EXPECT_EQ(r.Mode(), 1);
  // The SMS fields of a teacher: civility and name only.
  TRubriques& profs = *r.GroupeDuDestinataire(0);
  // An assertion rather than an expectation, as the next line reads index 0.
  ASSERT_EQ(profs.NombreDeRubriques(), 1);
  EXPECT_EQ(profs.RubriqueDIndice(0)->Balise(), Tag("BaliseCivNomProf"));
  // RubriqueDeNom takes the name without its marks, whereas Balise returns it with them. The field
  // for the name alone exists in a letter but not in mode 1.
  EXPECT_EQ(profs.RubriqueDeNom(Traduire("RubriqueCourrierZEMBaliseNomProf")), nullptr);
  // Another mode creates no recipient field.
  r.Configurer(0, 0, 2);
  // The recipient's group is still there in this mode, only empty, so the pointer can be followed.
  EXPECT_EQ(r.GroupeDuDestinataire(0)->NombreDeRubriques(), 0);
}

TEST_F(Rubriques, TheMenuEndsWithASeparatorAndTheRecipientsAddressBlock) {
  const auto fin = [](std::uint8_t genre, std::uint8_t categorie) {
    TRubriquesCourrierZEM r;
    r.Configurer(genre, categorie, 0);
    const std::vector<TEntreeMenuRubrique> menu = r.RemplirMenu();
    std::vector<std::string> noms;
    // Only the last two entries are read, which needs a menu of at least two. A separator has no
    // field, so its label "-" is taken; an address block is known by its field's name.
    for (auto p = menu.end() - 2; p != menu.end(); ++p)
      noms.push_back(p->Item ? p->Item->Nom : p->Libelle);
    return noms;
  };
  EXPECT_EQ(fin(2, 2), (std::vector<std::string>{"-", "ElevNomAdresseEnv"}));
  EXPECT_EQ(fin(0, 0), (std::vector<std::string>{"-", "ProfNomAdresseEnv"}));
  EXPECT_EQ(fin(1, 2), (std::vector<std::string>{"-", "RespNomAdresseEnv"}));

  // A guardian's letter: the student's details in their submenu, made where
  // its first entry goes; the student's address block is not offered.
  TRubriquesCourrierZEM r;
  r.Configurer(1, 0, 0);
  const std::vector<TEntreeMenuRubrique> menu = r.RemplirMenu();
  const std::string coordonnees = Traduire("RubriqueCourrierZEMCoordonnees");
  std::vector<std::string> suite;
  bool dansEleves = false;
  for (const TEntreeMenuRubrique& e : menu) {
    // Each title turns the collection on or off, so it stops at the title that follows the
    // students' group. The flag is set before the entry is added, which is why the title itself is
    // the first expected line.
    if (e.Genre == TEntreeMenuRubrique::Titre) dansEleves = e.Libelle == eleve_;
    // The "> " marks entries that belong to a submenu. The submenu's own entry has no mark, so the
    // expected list shows both its place and its content.
    if (dansEleves) suite.push_back((e.DansSousMenu.empty() ? "" : "> ") + e.Libelle);
    // Checked over the whole menu and not just the students' part, so the block cannot turn up
    // under another title.
    EXPECT_FALSE(e.Item && e.Item->Nom == "ElevNomAdresseEnv");
  }
  const auto l = [](const char* cle) { return Traduire(std::string("RubriqueCourrierZEM") + cle); };
  const std::vector<std::string> attendu{eleve_,
                                         l("MenuNomPrenomEle"),
                                         l("MenuNomEle"),
                                         l("MenuPrenomEle"),
                                         coordonnees,
                                         "> " + l("MenuAdresseCompleteEle"),
                                         "> " + l("MenuAdresse1Ele"),
                                         "> " + l("MenuAdresse2Ele"),
                                         "> " + l("MenuCPEle"),
                                         "> " + l("MenuVilleEle"),
                                         "> " + l("MenuPortableEle"),
                                         l("MenuDateNaisEle"),
                                         l("MenuLieuNaisEle"),
                                         l("MenuClasseEle"),
                                         l("MenuRegimeEle"),
                                         l("MenuRegimeSortieEle")};
  EXPECT_EQ(suite, attendu);
  // A student's letter has them in the menu itself.
  TRubriquesCourrierZEM e;
  e.Configurer(2, 2, 0);
  // No entry may open a submenu here: when the student is the recipient, the same details stand
  // directly in the menu.
  for (const TEntreeMenuRubrique& entree : e.RemplirMenu())
    EXPECT_NE(entree.Genre, TEntreeMenuRubrique::SousMenu) << entree.Libelle;
}

TEST_F(Rubriques, TheAddressBlocksTags) {
  TRubriquesCourrierZEM r;
  r.Configurer(1, 2, 0);
  const TBalisesAdresse resp = r.GroupeDuDestinataire(1)->BalisesAdresse();
  EXPECT_EQ(resp.Civilite, Tag("BaliseCivResp"));
  EXPECT_EQ(resp.Nom, Tag("BaliseNomResp"));
  EXPECT_EQ(resp.Prenom, Tag("BalisePrenomResp"));
  EXPECT_EQ(resp.Adresse, Tag("BaliseAdresseCompleteResp"));
  EXPECT_EQ(resp.Ville, Tag("BaliseVilleResp"));
  EXPECT_EQ(resp.CodePostal, Tag("BaliseCPResp"));
  // The group is asked for by its class because the student is not the recipient of this letter;
  // asking by recipient kind 2 would give null.
  const TBalisesAdresse eleve = r.GroupeDeClasse<TRubriquesEleves>()->BalisesAdresse();
  // An address block may lack a part: a student has no civility, and the empty tag says so. The
  // generic group has no address, hence the empty name below.
  EXPECT_EQ(eleve.Civilite, "");
  EXPECT_EQ(eleve.Nom, Tag("BaliseNomEle"));
  EXPECT_EQ(r.Groupe(0)->BalisesAdresse().Nom, "");
}

// Each field's value for a guardian of a student (the guardian's letter
// with its student), for a teacher, and what stays when the recipient has
// no value for it.
TEST_F(Rubriques, EachFieldsValueForTheRecipient) {
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // The two dates give the school year field its text, "2025-2026", from the year of each.
  base.DateDebutAnnee = EncodeDate(2025, 9, 1);
  base.DateFinAnnee = EncodeDate(2026, 7, 4);
  // The calls that follow change the current student, so they must come before the next one is
  // created.
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[2], EncodeDate(2011, 3, 9));
  ASSERT_TRUE(WinEleve::ModifierAdresse1EleveCourant("3 rue Haute"));
  ASSERT_TRUE(WinEleve::ModifierAdresse2EleveCourant("Bât. B"));
  ASSERT_TRUE(WinEleve::ModifierCodePostalEleveCourant("75011"));
  ASSERT_TRUE(WinEleve::ModifierTelephoneEleveCourant("0611223344"));
  const std::uint32_t tom = Eleve("Petit", "Tom", 0);  // no class, no birth date
  const std::uint32_t marc = Responsable("Abel", "Marc", monsieur_);
  ASSERT_TRUE(WinResponsable::ModifierAdresse1ResponsableCourant("3 rue Haute"));
  ASSERT_TRUE(WinResponsable::ModifierAdresse2ResponsableCourant("Bât. B"));
  ASSERT_TRUE(WinResponsable::ModifierCodePostalResponsableCourant("75011"));
  ASSERT_TRUE(WinResponsable::ModifierTelephonePortableResponsableCourant("0699887766"));
  const std::uint32_t sansCivilite = Responsable("Roy", "Anne", madame_);
  // The civility given at creation is cleared directly in the record's buffer, then Modifier
  // stores the record. The guardian is still current from the line before.
  WinResponsable::Unite().Tampon()->Civilite = 0;
  ASSERT_TRUE(Xi::Modifier(WinResponsable::Unite().Handle()));

  TInfosPublipostageFromTableauAbsences infos;
  TRubriquesCourrierZEM r;
  r.Configurer(1, 2, 0);
  // Each tag is followed by a bar, so an empty value remains visible: a name followed by two empty
  // fields reads " Anne Roy|||". All the tags are replaced in one call, with the set as last
  // configured.
  const auto valeurs = [&](TDestinataire& d, const std::vector<const char*>& champs) {
    std::string texte;
    for (const char* c : champs) texte += Tag(c) + "|";
    TTexteRubriques t(texte);
    EXPECT_TRUE(r.Appliquer(t, d));
    return t.Texte;
  };
  // A guardian's recipient carries a student too, which is where the student fields of the same
  // letter take their values.
  TDestinataireResponsable abel(infos, marc, ana);
  const std::string classe = WinClasse::NomClasse(classes_[2]);
  EXPECT_EQ(valeurs(abel, {"BaliseCivResp", "BaliseCivNomPrenomResp", "BaliseNomResp",
                           "BalisePrenomResp", "BaliseAdresseCompleteResp", "BaliseAdresse1Resp",
                           "BaliseAdresse2Resp", "BaliseCPResp", "BalisePortableResp"}),
            "M.|M. Marc Abel|Abel|Marc|3 rue Haute Bât. B|3 rue Haute|Bât. B|75011|0699887766|");
  EXPECT_EQ(valeurs(abel, {"BaliseNomPrenomEle", "BaliseNomEle", "BalisePrenomEle",
                           "BaliseAdresseCompleteEle", "BaliseCPEle", "BalisePortableEle",
                           "BaliseDateNaisEle", "BaliseClasseEle"}),
            WinEleve::NomPrenomEleve(ana) + "|Abel|Ana|3 rue Haute Bât. B|75011|0611223344|09/03/2011|" +
                classe + "|");
  EXPECT_EQ(valeurs(abel, {"BaliseAnnee"}), "2025-2026|");
  // A guardian without a civility keeps the blanks; a student without
  // class or birth date gives nothing.
  TDestinataireResponsable roy(infos, sansCivilite, tom);
  // The three parts are joined with blanks even when the first is empty, hence the blank before
  // "Anne". The teacher's field below behaves differently.
  EXPECT_EQ(valeurs(roy, {"BaliseCivNomPrenomResp", "BaliseDateNaisEle", "BaliseClasseEle"}),
            " Anne Roy|||");
  // A teacher's tag in a guardian's letter is none of its fields: it stays.
  EXPECT_EQ(valeurs(abel, {"BaliseNomProf"}), Tag("BaliseNomProf") + "|");

  // A teacher without a civility gets no leading blank.
  namespace P = WinProfesseur;
  ASSERT_TRUE(P::AllerAuProfesseur(profs_[0]));
  ASSERT_TRUE(P::ModifierNomProfesseurCourant("Dupont"));
  ASSERT_TRUE(P::ModifierPrenomProfesseurCourant("Léa"));
  // The teacher's address and telephone are in a separate record, which must be reached from the
  // current teacher before it can be changed.
  ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
  ASSERT_TRUE(WinInfosProfesseur::ModifierAdresseInfosProfesseurCourant("1 place du Marché"));
  ASSERT_TRUE(WinInfosProfesseur::ModifierCodePostalInfosProfesseurCourant("69001"));
  ASSERT_TRUE(WinInfosProfesseur::ModifierVilleInfosProfesseurCourant("Lyon"));
  ASSERT_TRUE(WinInfosProfesseur::ModifierNumeroTel2InfosProfesseurCourant("0655443322"));
  TDestinataireProfesseur dupont(infos, profs_[0]);
  // The set is configured again for teachers before their tags are applied; with the guardian's
  // groups those tags would stay as they are.
  r.Configurer(0, 2, 0);
  EXPECT_EQ(valeurs(dupont, {"BaliseCivNomPrenomProf", "BaliseNomProf", "BalisePrenomProf",
                             "BaliseAdresseCompleteProf", "BaliseAdresse1Prof", "BaliseCPProf",
                             "BaliseVilleProf", "BalisePortableProf"}),
            "Dupont Léa|Dupont|Léa|1 place du Marché|1 place du Marché|69001|Lyon|0655443322|");
  // The change applies to the current teacher, so the teacher is made current by number first and
  // does not depend on what the replacements left current.
  ASSERT_TRUE(P::AllerAuProfesseur(profs_[0]));
  ASSERT_TRUE(P::ModifierCiviliteProfesseurCourant(madame_));
  // With a civility the blank comes back, and the teacher's name stands before the first name, the
  // reverse of the guardian's "M. Marc Abel".
  EXPECT_EQ(valeurs(dupont, {"BaliseCivProf", "BaliseCivNomPrenomProf"}), "Mme|Mme Dupont Léa|");
  // In mode 1 the teacher has one field, the civility and the name, so the first name no longer
  // appears.
  r.Configurer(0, 2, 1);
  EXPECT_EQ(valeurs(dupont, {"BaliseCivNomProf"}), "Mme Dupont|");
}

TEST_F(Rubriques, TheGenericFieldsAndTheCouncil) {
  // The date field reads the clock, so it is fixed at noon on 20 November 2025, the half being
  // half a day. The former clock is kept because the setting is shared and must be put back.
  const THorloge avant = DefinirHorloge([] { return EncodeDate(2025, 11, 20) + 0.5; });
  ASSERT_TRUE(WinGenreEtablissement::AllerAuGenreEtablissementDeLibelle("Lycée"));
  const std::uint32_t lycee = WinGenreEtablissement::Unite().NumeroCourant();
  ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
  ASSERT_TRUE(WinEtablissement::ModifierGenreEtablissementCourant(lycee));
  ASSERT_TRUE(WinEtablissement::ModifierNomEtablissementCourant("Jean Moulin"));
  ASSERT_TRUE(WinEtablissement::ModifierVilleEtablissementCourant("Lyon"));
  TInfosPublipostageFromTableauAbsences infos;
  TDestinataireProfesseur p(infos, profs_[1]);
  // The teacher's details may or may not exist yet: the existing record is taken if there is one,
  // otherwise the teacher is made current and the record is reached from there.
  ASSERT_TRUE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(profs_[1]) ||
              (WinProfesseur::AllerAuProfesseur(profs_[1]) &&
               WinInfosProfesseur::AccederInfosProfesseurCourant()));
  TRubriquesCourrierZEM r;
  r.Configurer(0, 1, 0);
  const std::uint32_t cours = Conseil(3, {{1, true}}, 2, 1);
  ASSERT_TRUE(WinSalle::CreerSalle("Salle B"));
  // The room is the one just created and still current. It is tied to the council's course by a
  // relation for the whole year, and the room field gets its name through it.
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, WinSalle::Unite().NumeroCourant(),
                                                       WinRelationCoursRessource::Salle,
                                                       WinPeriode::AnneeComplete));
  // The list in infos owns the context, while the recipient is given it by reference. The
  // reference stays valid as the list grows, because the list holds a pointer and the object does
  // not move.
  auto& conseil = *new TContextePublipostageConseil(infos, conseils_[cours]);
  infos.Contextes.emplace_back(&conseil);
  p.AjouterContexte(conseil);
  const std::string texte = Tag("BaliseEtab") + "|" + Tag("BaliseVille") + "|" + Tag("BaliseDate") +
                            "|" + Tag("BaliseClasseConseil") + "|" +
                            Tag("BalisePresidentConseil") + "|" + Tag("BaliseDateConseil") + "|" +
                            Tag("BaliseSalleConseil");
  TTexteRubriques t(texte);
  ASSERT_TRUE(r.Appliquer(t, p));
  // Not placed: no date.
  EXPECT_EQ(t.Texte, "Lycée Jean Moulin|Lyon|20/11/2025|C3|Durand||Salle B");
  // Placing the course is what gives the council a date. It is written with a two-digit year,
  // 18/11/25, unlike the letter's own date, 20/11/2025.
  Placer(cours, 8 + 1);
  // The first call has already replaced the tags in t, so the second one starts from the untouched
  // text.
  TTexteRubriques u(texte);
  ASSERT_TRUE(r.Appliquer(u, p));
  EXPECT_EQ(u.Texte, "Lycée Jean Moulin|Lyon|20/11/2025|C3|Durand|18/11/25|Salle B");
  DefinirHorloge(avant);
}

// The recipient is made current for the time of the replacement, then the
// former records are current again; a recipient that cannot be made
// current changes nothing.
TEST_F(Rubriques, ApplyingPositionsTheRecipientThenRestoresIt) {
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[0]);
  const std::uint32_t marc = Responsable("Abel", "Marc", monsieur_);
  const std::uint32_t anne = Responsable("Roy", "Anne", madame_);
  TInfosPublipostageFromTableauAbsences infos;
  TDestinataireResponsable abel(infos, marc, ana);
  TRubriquesCourrierZEM r;
  r.Configurer(1, 2, 0);
  // Records other than the recipient's are made current on purpose: with Ana and Marc current, a
  // missing restoration would not show.
  ASSERT_TRUE(WinEleve::AllerAuEleve(tom));
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(anne));
  // The unknown tag «x» goes through the same call, to show that only the tags of the configured
  // fields are touched.
  TTexteRubriques t("«" + std::string("x") + "» " + Tag("BaliseNomResp") + " " + Tag("BalisePrenomEle"));
  ASSERT_TRUE(r.Appliquer(t, abel));
  EXPECT_EQ(t.Texte, "«x» Abel Ana");
  EXPECT_EQ(WinEleve::Unite().NumeroCourant(), tom);
  EXPECT_EQ(WinResponsable::Unite().NumeroCourant(), anne);
  // No field may keep its pointer to the recipient after the call, as the recipient can be
  // destroyed before the set.
  for (int g = 0; g < r.NombreDeGroupes(); ++g)
    for (int i = 0; i < r.Groupe(g)->NombreDeRubriques(); ++i)
      EXPECT_EQ(r.Groupe(g)->RubriqueDIndice(i)->Destinataire, nullptr);

  // Guardian 9999 does not exist but the student does, so the positioning can fail halfway. Tom
  // must be current again all the same.
  TDestinataireResponsable absent(infos, 9999, ana);
  TTexteRubriques u(Tag("BaliseNomResp"));
  EXPECT_FALSE(r.Appliquer(u, absent));
  EXPECT_EQ(u.Texte, Tag("BaliseNomResp"));
  EXPECT_EQ(WinEleve::Unite().NumeroCourant(), tom);
}

// The replacements field hands the absences its recipient carries to the
// absences' service and writes what it answers; a recipient without
// absences, or no service, gives nothing.
TEST_F(Rubriques, TheReplacementsFieldTellsTheAbsencesOfItsRecipient) {
  const std::uint32_t dupont = profs_[0];
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont));
  ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
  const std::string d = WinProfesseur::LibelleProfesseur(dupont, 5);
  // The services are shared by the whole program. A copy is kept because the function put in below
  // refers to local variables and must be removed before the test ends.
  const auto ancien = WinCourrierRubriquesZEM::Services;
  std::vector<std::uint32_t> demandees;
  WinCourrierRubriquesZEM::Services.AbsencesPublipostees = [&](const std::vector<std::uint32_t>& a) {
    demandees = a;
    WinCourrierRubriquesZEM::TRemplacementPubliposte l;
    l.Intervalle = "15/09 de 08h00 à 10h00";
    // The first resource, the subject, is left empty so that the text must skip it without leaving
    // a stray separator.
    l.Ressources = {"", "3A", "3A-G1"};
    l.Salle = "S1";
    // The expected text gives these 2 places as DureeEnTexte(4, false): the field converts the
    // number before writing it as a duration.
    l.Places = 2;
    return std::vector<WinCourrierRubriquesZEM::TAbsencePublipostee>{{dupont, 0, {l}}};
  };
  TInfosPublipostageFromTableauAbsences infos;
  TDestinataireProfesseur prof(infos, dupont);
  TContextePublipostageAbsence absences(infos);
  absences.AjouterAbsence(7);
  // Added after 7 although it is smaller: the service must receive the absences in the order of
  // their addition, 7 then 3, not sorted.
  absences.AjouterAbsence(3);
  prof.AjouterContexte(absences);
  TRubriquesCourrierZEM r;
  r.Configurer(0, 0, 0);
  TTexteRubriques t(Tag("BaliseRemplacements"));
  ASSERT_TRUE(r.Appliquer(t, prof));
  EXPECT_EQ(demandees, (std::vector<std::uint32_t>{7, 3}));
  // No subject: the part is left out, and so is the empty resource.
  EXPECT_EQ(t.Texte, d + "\n- " + Traduire("WinCourrierRubriquesZEMRemplacementsTexteLeMaj") +
                         " 15/09 de 08h00 à 10h00 : 3A, 3A-G1 - S1, " +
                         Traduire("WinCourrierRubriquesZEMSoit") + " " +
                         WinDuree::DureeEnTexte(4, false) + "\n");

  TDestinataireProfesseur sansAbsence(infos, dupont);
  TTexteRubriques u(Tag("BaliseRemplacements"));
  ASSERT_TRUE(r.Appliquer(u, sansAbsence));
  // A recipient without absences is still a success: the tag is replaced by nothing instead of
  // staying in the text.
  EXPECT_EQ(u.Texte, "");
  // The former services are back, but prof still carries its two absences, so the empty result
  // that follows comes from the service side alone.
  WinCourrierRubriquesZEM::Services = ancien;
  TTexteRubriques v(Tag("BaliseRemplacements"));
  ASSERT_TRUE(r.Appliquer(v, prof));
  EXPECT_EQ(v.Texte, "");
}

// The tags of a letter, case ignored, each occurrence, in the letter's
// text and in an SMS.
TEST_F(Rubriques, TheTagsAreReplacedInALetterAndInAnSMS) {
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  TInfosPublipostageFromTableauAbsences infos;
  TDestinataireEleve eleve(infos, ana);
  TRubriquesCourrierZEM r;
  r.Configurer(2, 2, 0);
  const std::string prenom = Tag("BalisePrenomEle");
  TWinCourrier lettre;
  // The same tag is put in twice, once in capitals, so one call must replace both. The text is
  // converted to UTF-16 because the editor holds Unicode while the tags are ANSI strings.
  lettre.Editeur()->setPlainText(QString::fromStdU16String(
      PagesDeCode::AnsiVersUtf16("Bonjour " + MajusculesAnsi(prenom) + ", " + prenom + ".")));
  ASSERT_TRUE(r.Appliquer(lettre, eleve));
  EXPECT_EQ(lettre.Editeur()->toPlainText(), QStringLiteral("Bonjour Ana, Ana."));

  // The set is switched to mode 1 for the SMS, whose student field gives the first name before the
  // name.
  r.Configurer(2, 2, 1);
  TTexteRubriques sms("RDV de " + Tag("BalisePrenomNomEle") + " et " + Tag("BalisePrenomNomEle"));
  ASSERT_TRUE(r.Appliquer(sms, eleve));
  EXPECT_EQ(sms.Texte, "RDV de Ana Abel et Ana Abel");
}

TEST(BaliseIgnore, TheSpellCheckerIgnoresKnownTags) {
  WinCourrierRubriquesZEM::Initialiser();
  // The rule is shared and may remain from an earlier test; it is freed so that the next set made
  // has to create it.
  WinCourrierRubriques::LibererBaliseIgnore();
  TRubriquesCourrierZEM premier;  // a set made while there is none fills the rule
  TBaliseIgnore* regle = WinCourrierRubriques::BaliseIgnore();
  ASSERT_NE(regle, nullptr);
  EXPECT_TRUE(regle->Actif());
  // The rule is filled without any call to Configurer: the set itself still has no group.
  EXPECT_EQ(premier.NombreDeGroupes(), 0);
  const std::string nomProf = Tag("BaliseNomProf");
  EXPECT_TRUE(regle->MotIgnore(nomProf));
  std::string minuscules = nomProf;
  // The cast to unsigned char is needed because the marks and accented letters are negative values
  // in a signed char, which std::tolower does not accept.
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(regle->MotIgnore(minuscules));
  // The bare name is an ordinary word to the checker; only with its marks, as on the next line, is
  // it a tag to ignore.
  EXPECT_TRUE(regle->MotIgnore("ProfNomAdresseEnv") == false);
  EXPECT_TRUE(regle->MotIgnore("«ProfNomAdresseEnv»"));
  // Only in a student's letter: not in the rule.
  EXPECT_FALSE(regle->MotIgnore("«ElevNomAdresseEnv»"));
  // "Cher " takes 5 characters, so the known tag starts at 5. The unknown one starts 7 characters
  // after the known one's length, past the comma and blank. The text ends with a mark and three
  // letters, a tag that is never closed.
  const std::string texte = "Cher " + nomProf + ", «inconnu» «" + nomProf.substr(1, 3);
  std::size_t longueur = 0;
  EXPECT_TRUE(regle->Ignorer(texte, 5, longueur));
  EXPECT_EQ(longueur, nomProf.size());
  // Position 4 is the blank before the tag: the rule applies only where a tag begins, not a little
  // ahead of it.
  EXPECT_FALSE(regle->Ignorer(texte, 4, longueur));
  EXPECT_FALSE(regle->Ignorer(texte, 7 + nomProf.size(), longueur));
  // The last 4 characters start a tag without an end, so the search must stop at the end of the
  // text and ignore nothing.
  EXPECT_FALSE(regle->Ignorer(texte, texte.size() - 4, longueur));
  // Handed to the spell checker: the program no longer frees it, and a
  // second set makes no other.
  std::unique_ptr<TBaliseIgnore> remis = WinCourrierRubriques::RemettreBaliseIgnore();
  EXPECT_EQ(remis.get(), regle);
  WinCourrierRubriques::LibererBaliseIgnore();
  TRubriquesCourrierZEM second;
  EXPECT_EQ(WinCourrierRubriques::BaliseIgnore(), nullptr);
}

TEST(Rubrique, ANameWithABlankIsTracedAndMadeAllTheSame) {
  std::vector<std::string> lignes;
  // The trace function refers to the local list, so the former one is put back as soon as the
  // single call under test is done.
  const Modules::TProcTrace avant =
      Modules::DefinirTrace([&](const std::string& l) { lignes.push_back(l); });
  TRubriquesCourrier c;
  TRubriques g(c);
  // The blank in the name is only reported: the field is added anyway and its tag keeps the blank.
  // The field is given no value here, which the end of the test relies on.
  g.AjouterRubrique(std::make_unique<TRubriqueItem>(g, "Nom Prof", "Nom"));
  Modules::DefinirTrace(avant);
  ASSERT_EQ(g.NombreDeRubriques(), 1);
  EXPECT_EQ(g.RubriqueDIndice(0)->Balise(), "«Nom Prof»");
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "Les espaces sont interdits dans les noms de balises (correcteur ortho) Nom Prof"}));
  // A field without value: its tag goes.
  TTexteRubriques t("a«NOM PROF»b");
  // The tag is found in capitals although the field is named "Nom Prof". With no value to write,
  // it is removed, marks included, and the call still reports a replacement.
  EXPECT_TRUE(t.RemplacerRubrique(*g.RubriqueDIndice(0)));
  EXPECT_EQ(t.Texte, "ab");
}

}  // namespace
}  // namespace zem::tests
