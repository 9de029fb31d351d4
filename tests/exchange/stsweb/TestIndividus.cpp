// The individuals of the national file, their disciplines, their principal
// classes and their shares of services: the imported teachers and details
// the transfer makes, the principal teachers put on the classes, the
// teachers' update, and the rate an export writes for a teaching row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/stsweb/ArticleDisciplineProfesseur.h"
#include "exchange/stsweb/ArticleEnseignant.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/FichierSTS.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace PG = WinProfesseurGEP;

// The attributes and contents go in verbatim, with no escaping, so the caller writes the inner
// quotes and must keep the XML well formed. Without contents the result is an open tag followed at
// once by its end tag.
std::string Individu(const std::string& attributs, const std::string& contenu = "") {
  return "<INDIVIDU " + attributs + ">" + contenu + "</INDIVIDU>";
}

// The result is the third argument of Ecrire. Tests that need divisions append their DIVISIONS
// element after it in that same argument.
std::string Individus(const std::string& individus) {
  return "<INDIVIDUS>" + individus + "</INDIVIDUS>";
}

// The hours are passed as text, so a figure such as 16.45 reaches the reader exactly as written.
// The label is derived from the code, L0100 giving "Lib L0100", which lets a test check it without
// listing it.
std::string Discipline(const std::string& code, const std::string& heures) {
  return "<DISCIPLINE CODE=\"" + code + "\"><LIBELLE_COURT>Lib " + code +
         "</LIBELLE_COURT><NB_HEURES>" + heures + "</NB_HEURES></DISCIPLINE>";
}

// Base of the fixtures for the principal teachers and for the update. Its two finders read through
// buffers shared by the stores, so what they return must be used before the next lookup.
class Individus_ : public FichierSTS {
 protected:
  void SetUp() override {
    FichierSTS::SetUp();
    // 1080 minutes, that is 18 hours. It is the quota expected for a teacher whose disciplines
    // bring no hours, so changing it changes the expected figures of several tests.
    WinPreference::InfosBaseCourante().ServiceProfesseurParDefaut = 1080;
  }
  static std::uint32_t Etablissement() { return WinEtablissement::NumeroEtablissementPrincipal(); }
  // The imported teacher of that id, none when there is none.
  static const TProfesseurGEP* Gep(const std::string& id) {
    // The lookup needs the establishment as well as the id. On success it leaves the unit on the
    // teacher found, and callers rely on this when they read PG::Unite().NumeroCourant() right
    // after.
    if (!PG::AllerAuProfesseurGEPDeNumeroIndividu(Etablissement(), id)) return nullptr;
    // This is the unit's own buffer and not a copy: another move of the unit puts another teacher
    // behind the same pointer.
    return PG::Unite().Tampon();
  }
  // The details the transfer kept in the national layer's store for the
  // imported teacher of that id, none when it kept none.
  const GEPStruc::TDetailsProfesseurGEP* Details(const std::string& id) {
    // The one pointer serves both as the store to search and as its record buffer, hence the cast
    // below and the search on the same address.
    void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur);
    // Gep is called for its effect too: it places the unit on the teacher whose number becomes the
    // key below. It has to come before the key is set.
    if (!Gep(id) || !stock) return nullptr;
    auto* tampon = static_cast<GEPStruc::TDetailsProfesseurGEP*>(stock);
    // The search takes its key from the record buffer, so the teacher's number is written there
    // first and the record found then replaces the buffer's contents.
    tampon->ProfesseurGEP = PG::Unite().NumeroCourant();
    Xi::Chercher(stock, 1);
    if (Xi::Statut != Xi::StatutTrouve) return nullptr;
    // Copied out of the store's buffer, so the result survives later searches there. It lasts
    // until the next call of Details that finds a record, which overwrites the copy.
    details_ = *tampon;
    return &details_;
  }
  // Holds one teacher's details at a time. Two results of Details cannot be compared through their
  // pointers, since both would point here.
  GEPStruc::TDetailsProfesseurGEP details_{};
};

// The type and the function decide together, in either letter case: "epp" with "ens" and "EPP"
// with "FIJ" are taken, DOC is not. A local individual needs no function, while an unknown type is
// refused even with the function ENS.
TEST_F(Individus_, OnlyTheTeachersOfTheEstablishmentBecomeImportedTeachers) {
  struct Cas {
    const char* attributs;
    const char* id;
    bool enseignant;
    // The TypeRessourceProf expected, 1 for a local individual and 0 for a national one. It is
    // compared when the teacher exists, so the 0 of a refused case plays no part.
    std::uint8_t local;
  } const cas[] = {
      // A national individual of no function read is no teacher.
      {"TYPE=\"epp\" ID=\"11\" NOM_USAGE=\"SANS\"", "11", false, 0},
      {"TYPE=\"epp\" ID=\"12\" NOM_USAGE=\"ENS\" FONCTION=\"ens\"", "12", true, 0},
      {"TYPE=\"EPP\" ID=\"13\" NOM_USAGE=\"FIJ\" FONCTION=\"FIJ\"", "13", true, 0},
      {"TYPE=\"EPP\" ID=\"14\" NOM_USAGE=\"DOC\" FONCTION=\"DOC\"", "14", false, 0},
      {"TYPE=\"local\" ID=\"15\" NOM_USAGE=\"LOCAL\"", "15", true, 1},
      {"TYPE=\"autre\" ID=\"16\" NOM_USAGE=\"AUTRE\" FONCTION=\"ENS\"", "16", false, 0},
  };
  std::string individus;
  // The six go into one file, so a refused individual must not stop the reading either: 12 comes
  // after the refused 11, and 15 after the refused 14.
  for (const Cas& c : cas) individus += Individu(c.attributs);
  ASSERT_EQ(Importer(3, Ecrire("", "", Individus(individus))), nullptr);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attributs);
    const TProfesseurGEP* p = Gep(c.id);
    // Comparing presence with the expected flag checks both ways: a teacher not imported and an
    // individual wrongly imported fail alike.
    ASSERT_EQ(p != nullptr, c.enseignant);
    if (p) {
      EXPECT_EQ(p->TypeRessourceProf, c.local);
    }
  }
}

// The first individual gives its names and birth date as child elements, the second its names as
// attributes, so both forms are read here. The id 2147483647 is the largest signed 32-bit number,
// which a narrower or lossy conversion would spoil.
TEST_F(Individus_, TheTeachersFieldsAndDetails) {
  const std::string individus = Individus(
      Individu("TYPE=\"epp\" ID=\"2147483647\" SEXE=\"2\" FONCTION=\"ENS\" GRADE=\"CERTIFIE\"",
               "<NOM_USAGE>UNNOMDEFAMILLEBIENTROPLONGPOURLABASE</NOM_USAGE>"
               "<NOM_PATRONYMIQUE>DURAND</NOM_PATRONYMIQUE>"
               "<PRENOM>Marie-Charlotte-Eugénie</PRENOM>"
               "<DATE_NAISSANCE>1970-05-17</DATE_NAISSANCE>") +
      Individu("TYPE=\"epp\" ID=\"7\" SEXE=\"F\" FONCTION=\"ens\" NOM_USAGE=\"MARTIN\" "
               "NOM_PATRONYMIQUE=\"MARTIN\" PRENOM=\"Paul\""));
  ASSERT_EQ(Importer(1, Ecrire("", "", individus)), nullptr);
  const TProfesseurGEP* p = Gep("2147483647");
  ASSERT_NE(p, nullptr);
  // The name is cut to its first 30 characters, which drops "LABASE" from the end.
  EXPECT_EQ(p->Nom.str(), "UNNOMDEFAMILLEBIENTROPLONGPOUR");
  // The first name is cut to 16 characters, the second hyphen being the last one kept. The
  // accented letter lies beyond the cut, so this line says nothing about the conversion of
  // accents.
  EXPECT_EQ(p->Prenom.str(), "Marie-Charlotte-");
  EXPECT_EQ(p->Sexe, 2);
  EXPECT_EQ(p->Fonction.str(), "ENS");
  EXPECT_EQ(p->Etablissement, Etablissement());
  // Asked for after the checks on p, because Details moves the imported teachers' unit again, and
  // p points into its buffer.
  const GEPStruc::TDetailsProfesseurGEP* d = Details("2147483647");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->NomJeuneFille.str(), "DURAND");
  EXPECT_EQ(d->DateNaissance, EncodeDate(1970, 5, 17));
  // This individual has no discipline, so the default service put in place by SetUp is its quota.
  EXPECT_EQ(d->QuotiteMinutes, 1080);
  // The function is kept as a number of the base's own store, 0 standing for none. The check stops
  // the test before a 0 is used to index the view.
  ASSERT_NE(d->FonctionProf, 0u);
  EXPECT_EQ(WinFonctionProf::Unite().Vue()[d->FonctionProf].Libelle.str(), "ENS");
  // The grade is the grades' row, the conversion's to make a base grade of:
  // the grades store gives its label under that code, as for a GEP grade.
  const auto rang = static_cast<std::uint32_t>(d->Grade);
  EXPECT_EQ(ie_->Table(21)->Article(rang)->LireChaine(0), "CERTIFIE");
  auto* grade = static_cast<GEPStruc::TGradeGEP*>(GEPStruc::StockGEP(GEPStruc::TStockGEP::Grades));
  ASSERT_NE(grade, nullptr);
  // The same pattern as in Details: the code is set in the store's buffer, the search reads it
  // there, and the label comes back in that buffer.
  grade->Code = d->Grade;
  Xi::Chercher(grade, 1);
  ASSERT_EQ(Xi::Statut, Xi::StatutTrouve);
  EXPECT_EQ(grade->Libelle.str(), "CERTIFIE");
  // A birth name that is the name in use is none; a sex that is no number too.
  EXPECT_EQ(Gep("7")->Sexe, 0);
  EXPECT_EQ(Details("7")->NomJeuneFille.str(), "");
}

// The teacher's hours are summed and the sum is put on the row of the most hours, the other rows
// being marked -1. In the first case 10 + 8 + 10 = 28: the two rows of 10 tie and both show 28,
// the row of 8 shows -1. The quota is 28 x 60 = 1680 minutes, and the discipline kept is the later
// of the tie, L1400.
TEST_F(Individus_, TheDisciplineOfTheMostHoursCarriesTheTeachersService) {
  struct Cas {
    const char* id;
    std::vector<std::pair<const char*, const char*>> disciplines;
    std::vector<double> heures;  // the rows after the preparation, in order
    // In minutes: the summed hours times 60, or the default service when the sum is 0.
    std::int32_t quotite;
    // The code kept in the teacher's details, empty when no discipline brings hours.
    const char* discipline;
  } const cas[] = {
      {"1", {{"L1300", "10"}, {"L0100", "8"}, {"L1400", "10"}}, {28, -1, 28}, 1680, "L1400"},
      {"2", {{"L0200", "18"}}, {18}, 1080, "L0200"},
      // No hours: the imported discipline is made, the quota stays.
      {"3", {{"L0300", "0"}}, {0}, 1080, ""},
      // 16.45 is 16.4499... as a binary number: still 16 h 27.
      {"4", {{"L0400", "16.45"}}, {16.45}, 987, "L0400"},
  };
  std::string individus;
  for (const Cas& c : cas) {
    std::string disciplines;
    for (const auto& [code, heures] : c.disciplines) disciplines += Discipline(code, heures);
    individus += Individu(std::string("TYPE=\"local\" NOM_USAGE=\"P") + c.id + "\" ID=\"" + c.id +
                              "\"",
                          "<DISCIPLINES>" + disciplines + "</DISCIPLINES>");
  }
  WinPreference::InfosBaseCourante().ServiceProfesseurParDefaut = 1080;
  ASSERT_EQ(Importer(1, Ecrire("", "", Individus(individus))), nullptr);
  // The cast gives access to the index search LignesDe. A table of another type under number 25
  // yields null and stops the test on the next line.
  auto* table = dynamic_cast<TTableImportExportSTS*>(ie_->Table(25));
  ASSERT_NE(table, nullptr);
  // The discipline rows refer to their individual by its rank in the file, counted from 1, and not
  // by the ID attribute. The counter follows the order of cas, which is also the order of writing.
  std::uint32_t individu = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    ++individu;
    std::vector<double> heures;
    for (const std::uint32_t n :
         table->LignesDe(ClasseTArticleDisciplineProfesseur.NumeroIndex,
                         TArticleDisciplineProfesseur::ChampNumeroIndividu, individu))
      heures.push_back(table->Article(n)->LireReel(TArticleDisciplineProfesseur::ChampHeures));
    // Doubles are compared exactly. That holds because the sums are of whole numbers, and 16.45
    // stands alone on its row, so no addition can alter its last bits.
    EXPECT_EQ(heures, c.heures);
    const GEPStruc::TDetailsProfesseurGEP* d = Details(c.id);
    ASSERT_NE(d, nullptr);
    // For 16.45 hours the product with 60 may fall just under 987, and cutting it to a whole
    // number would give 986. The expected 987 therefore requires rounding.
    EXPECT_EQ(d->QuotiteMinutes, c.quotite);
    EXPECT_EQ(d->CodeDiscipline.str(), c.discipline);
    // Runs over the disciplines of the case whatever their hours, so L0300 with 0 hours and L0100,
    // whose row is marked -1, must have been made as well.
    for (const auto& [code, h] : c.disciplines) {
      ASSERT_TRUE(WinDisciplineGEP::AllerALaDisciplineGEPDeNom(code)) << code;
      EXPECT_EQ(WinDisciplineGEP::Unite().Tampon()->Libelle.str(), std::string("Lib ") + code);
    }
  }
}

// ---- Principal teachers

class ProfesseursPrincipaux : public Individus_ {
 protected:
  // The base's teacher linked to the imported teacher of the id.
  static std::uint32_t Professeur(const std::string& nom, const std::string& id) {
    // Creates the teacher with an empty first name, then links it if the id finds an imported
    // teacher. An id that finds none leaves it unlinked without failing, which the test of QUATRE
    // uses. The import must have run before, or no link is made.
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
    const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
    if (Gep(id)) {
      // The current number is that of the imported teacher found by Gep just above, so no other
      // move of that unit may come between the two.
      EXPECT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
          p, PG::Unite().NumeroCourant(), id));
    }
    return p;
  }
  // Creates the class and ties it to the imported division of the same name, if there is one. As
  // with Professeur, the divisions must be imported first, or the class stays without its tie.
  static std::uint32_t Classe(const std::string& nom) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom));
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    if (WinDivisionGEP::AllerALaDivisionGEP(Etablissement(), false, nom)) {
      const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
      // The modification acts on the current class, so the new class is made current again by its
      // number before it is tied to the division.
      EXPECT_TRUE(WinClasse::AllerALaClasse(c));
      EXPECT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
    }
    return c;
  }
};

TEST_F(ProfesseursPrincipaux, EachTeacherGoesOnItsClassOnce) {
  // One row for each letter: "AB" gives rows for 6A and 6B. The codes carry two trailing spaces,
  // so "6A  " must still find the division 6A.
  const auto pp = [](const std::string& divisions) {
    std::string r = "<PROFS_PRINC>";
    for (const char c : divisions)
      r += std::string("<PROF_PRINC><CODE_STRUCTURE>") + "6" + c +
           "  </CODE_STRUCTURE><DATE_DEBUT>2026-09-01</DATE_DEBUT></PROF_PRINC>";
    return r + "</PROFS_PRINC>";
  };
  // The rows come in the order UN on 6A and 6B, DEUX on 6A, TROIS on 6B, QUATRE on 6A, CINQ on 6C.
  // The expected places below depend on this order.
  const std::string fichier = Ecrire(
      "", "",
      Individus(Individu("TYPE=\"local\" ID=\"1\" NOM_USAGE=\"UN\"", pp("AB")) +
                Individu("TYPE=\"local\" ID=\"2\" NOM_USAGE=\"DEUX\"", pp("A")) +
                Individu("TYPE=\"local\" ID=\"3\" NOM_USAGE=\"TROIS\"", pp("B")) +
                // Neither a base teacher nor a class for these.
                Individu("TYPE=\"local\" ID=\"4\" NOM_USAGE=\"QUATRE\"", pp("A")) +
                Individu("TYPE=\"local\" ID=\"5\" NOM_USAGE=\"CINQ\"", pp("C"))) +
          "<DIVISIONS><DIVISION CODE=\"6A\"/><DIVISION CODE=\"6B\"/><DIVISION CODE=\"6C\"/>"
          "</DIVISIONS>");
  ASSERT_EQ(Importer(1, fichier), nullptr);
  const std::uint32_t un = Professeur("UN", "1"), deux = Professeur("DEUX", "2"),
                      trois = Professeur("TROIS", "3");
  // The teacher exists in the base but has no link, so its row for 6A cannot be placed: the name
  // alone is not enough.
  Professeur("QUATRE", "");
  // The reverse case: the teacher is linked, but no class 6C is created in the base, so there is
  // nowhere to put it.
  Professeur("CINQ", "5");
  const std::uint32_t a = Classe("6A"), b = Classe("6B");
  // 6B has its first principal teacher already; it is the first file's too.
  ASSERT_TRUE(WinClasse::AllerALaClasse(b));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(trois));
  // The rows of QUATRE and CINQ cannot be placed, hence one status for the whole run. It is a
  // warning meant for the user, and the other rows are applied all the same.
  PErreurStatut s = ie_->AffecterProfesseursPrincipaux();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "Erreur lors du traitement d'affectation des professeurs principaux");
  EXPECT_TRUE(TErreurStatut::EstAvertissement(s.get()));
  EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));
  const TClasse& ca = WinClasse::Unite().Vue()[a];
  // File order fills the places: UN comes first and takes the first one, DEUX the second.
  EXPECT_EQ(ca.ProfPrincipal, un);
  EXPECT_EQ(ca.ProfPrincipal2, deux);
  const TClasse& cb = WinClasse::Unite().Vue()[b];
  // The place already held is not overwritten. UN, whose row comes before that of TROIS, takes the
  // free second place, and the row of TROIS then finds its teacher on the class already and adds
  // nothing.
  EXPECT_EQ(cb.ProfPrincipal, trois);
  EXPECT_EQ(cb.ProfPrincipal2, un);
  // Read again: no one is added twice.
  EXPECT_NE(ie_->AffecterProfesseursPrincipaux(), nullptr);
  EXPECT_EQ(WinClasse::Unite().Vue()[a].ProfPrincipal2, deux);
  EXPECT_EQ(WinClasse::Unite().Vue()[b].ProfPrincipal2, un);
}

// The counterpart of the test above: with a link and a class for its one row, the result is null
// and not an empty warning. The class code is given here as an attribute, where the other test
// uses a child element.
TEST_F(ProfesseursPrincipaux, AllFoundGiveNoWarning) {
  ASSERT_EQ(Importer(1, Ecrire("", "",
                               Individus(Individu("TYPE=\"local\" ID=\"1\" NOM_USAGE=\"UN\"",
                                                  "<PROFS_PRINC><PROF_PRINC CODE_STRUCTURE=\"6A\"/>"
                                                  "</PROFS_PRINC>")) +
                                   "<DIVISIONS><DIVISION CODE=\"6A\"/></DIVISIONS>")),
            nullptr);
  const std::uint32_t un = Professeur("UN", "1");
  const std::uint32_t a = Classe("6A");
  EXPECT_EQ(ie_->AffecterProfesseursPrincipaux(), nullptr);
  EXPECT_EQ(WinClasse::Unite().Vue()[a].ProfPrincipal, un);
}

TEST_F(ProfesseursPrincipaux, ARowOfAnIndividualTheBaseDidNotTakeIsPassedOverAndSaid) {
  // The national individual of no function is no teacher: nothing stands
  // for it in the base, whatever class its row names.
  ASSERT_EQ(Importer(1, Ecrire("", "",
                               Individus(Individu("TYPE=\"epp\" ID=\"1\" NOM_USAGE=\"UN\"",
                                                  "<PROFS_PRINC><PROF_PRINC CODE_STRUCTURE=\"6A\"/>"
                                                  "</PROFS_PRINC>")) +
                                   "<DIVISIONS><DIVISION CODE=\"6A\"/></DIVISIONS>")),
            nullptr);
  std::uint32_t gep = 0;
  // Checks the starting condition: individual 1 has no number of the base tied to it. Were there
  // one, the row would follow the ordinary path and the test would prove nothing about passing
  // over.
  ASSERT_FALSE(ie_->NumeroAssocie(13, 1, gep));
  // A teacher of the same name stands in the base without a link, so a search by name in place of
  // the link would put it on 6A and be caught below.
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("UN", ""));
  const std::uint32_t un = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t a = Classe("6A");
  const PErreurStatut s = ie_->AffecterProfesseursPrincipaux();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstAvertissement(s.get()));
  // Both places are compared with this teacher's number, since a wrong match could land in either
  // one.
  EXPECT_NE(WinClasse::Unite().Vue()[a].ProfPrincipal, un);
  EXPECT_NE(WinClasse::Unite().Vue()[a].ProfPrincipal2, un);
}

// ---- The teachers' update

class MiseAJour : public Individus_ {
 protected:
  // An imported teacher of the establishment and the base's teacher with
  // its details; linked when asked.
  static std::uint32_t Enseignant(const std::string& id, const std::string& nom,
                                  const std::string& prenom, bool lie) {
    // The fields are written straight into the unit's buffer, which the insertion then stores. The
    // buffer is initialised first, so that the fields not set here have their starting values.
    TProfesseurGEP& p = *PG::Unite().Tampon();
    PG::InitialiserProfesseurGEP(p);
    p.NumeroIndividu = id;
    p.Nom = nom;
    p.Prenom = prenom;
    // Gep and the import work by establishment and id, so the imported teacher has to belong to
    // the main establishment to be found.
    p.Etablissement = Etablissement();
    EXPECT_TRUE(PG::InsererProfesseurGEPCourant());
    const std::uint32_t gep = PG::Unite().NumeroCourant();
    std::uint32_t professeur = 0;
    // A base teacher of that name and first name is used again instead of being doubled. Calling
    // this twice with one name thus gives two imported teachers and a single base teacher, the
    // situation of HOMONYME.
    if (WinProfesseur::AllerAuProfesseurDeNom(nom, prenom)) {
      professeur = WinProfesseur::Unite().NumeroCourant();
    } else {
      EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, prenom));
      professeur = WinProfesseur::Unite().NumeroCourant();
      // A known starting date: the tests recognise a teacher left alone by its still being 1
      // January 1960.
      EXPECT_TRUE(WinProfesseur::ModifierDateNaissanceProfesseurCourant(EncodeDate(1960, 1, 1)));
      // The record of details receives the grade, function and discipline of the update. It is
      // looked up by the teacher's number, which is why it is created with it.
      EXPECT_TRUE(WinInfosProfesseur::CreerInfosProfesseur(professeur));
    }
    if (lie) {
      EXPECT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
          professeur, gep, id));
    }
    return professeur;
  }
  // Read in mode 4 and completed; the message said.
  std::string MettreAJour(const std::string& individus) {
    // The answers are in place before the update starts, as it ends by showing a message that has
    // to be answered.
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_EQ(Lire(4, Ecrire("", "", Individus(individus))), nullptr);
    // The reading and the update are called one by one here, without the full run of Importer, so
    // the establishment is set by hand between them.
    ie_->Etablissement = Etablissement();
    EXPECT_EQ(ie_->MettreAJourVS(), nullptr);
    const auto messages = reponses.MessagesAffiches();
    // With no message the text is empty, so the comparison in the caller fails cleanly where
    // indexing an empty list would be undefined.
    return messages.empty() ? std::string() : messages[0].Texte;
  }
};

// Three ways to be looked up: LIE by its link, NOMME by a name that one imported teacher bears,
// HOMONYME by a name that two bear. The last is ambiguous, so its teacher is left alone and the
// count is 2 for three individuals.
TEST_F(MiseAJour, TeachersAreFoundByTheirLinkOrByAUniqueName) {
  const std::uint32_t lie = Enseignant("1", "LIE", "Ana", true);
  const std::uint32_t nomme = Enseignant("2", "NOMME", "Bob", false);
  const std::uint32_t homonyme = Enseignant("3", "HOMONYME", "Cy", false);
  // Creates the second imported teacher of this name. The base teacher is the one from the call
  // before, so no number has to be kept.
  Enseignant("4", "HOMONYME", "Cy", false);
  const std::string date = "<DATE_NAISSANCE>1980-02-03</DATE_NAISSANCE>";
  const std::string texte = MettreAJour(
      Individu("TYPE=\"local\" ID=\"1\" NOM_USAGE=\"LIE\" PRENOM=\"Ana\"", date) +
      Individu("TYPE=\"local\" ID=\"2\" NOM_USAGE=\"NOMME\" PRENOM=\"Bob\"", date) +
      Individu("TYPE=\"local\" ID=\"3\" NOM_USAGE=\"HOMONYME\" PRENOM=\"Cy\"", date));
  EXPECT_EQ(texte, "2 professeurs modifiés");
  EXPECT_EQ(WinProfesseur::Unite().Vue()[lie].DateNaissance, EncodeDate(1980, 2, 3));
  EXPECT_EQ(WinProfesseur::Unite().Vue()[nomme].DateNaissance, EncodeDate(1980, 2, 3));
  // The file brings 1980 for this individual as for the others; the old date shows that an
  // ambiguous name changes nothing.
  EXPECT_EQ(WinProfesseur::Unite().Vue()[homonyme].DateNaissance, EncodeDate(1960, 1, 1));
}

// The cases go from no data to a change of everything, with the message and the date expected. The
// singular, the "Aucun" form and, in the test above, the plural of the message are all covered.
TEST_F(MiseAJour, OnlyWhatDiffersIsSetAndATeacherCountsOnce) {
  struct Cas {
    const char* nom;
    std::string contenu;
    const char* message;
    double naissance;  // expected
  } const cas[] = {
      {"rien", "", "Aucun professeur modifié", EncodeDate(1960, 1, 1)},
      // A birth date that is none or unreadable keeps the base's.
      {"date illisible", "<DATE_NAISSANCE>pas une date</DATE_NAISSANCE>",
       "Aucun professeur modifié", EncodeDate(1960, 1, 1)},
      {"même date", "<DATE_NAISSANCE>1960-01-01</DATE_NAISSANCE>", "Aucun professeur modifié",
       EncodeDate(1960, 1, 1)},
      {"date", "<DATE_NAISSANCE>1981-04-05</DATE_NAISSANCE>", "1 professeur modifié",
       EncodeDate(1981, 4, 5)},
      // Grade, function and discipline changed: one teacher still.
      {"tout",
       "<DATE_NAISSANCE>1981-04-05</DATE_NAISSANCE><GRADE>AGREGE</GRADE><FONCTION>ENS</FONCTION>"
       "<DISCIPLINES>" +
           Discipline("L0422", "18") + "</DISCIPLINES>",
       "1 professeur modifié", EncodeDate(1981, 4, 5)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new base for each case. Otherwise Enseignant would find the teacher of the case before,
    // with the date that case had set, and "même date" and "date" would no longer start from 1960.
    // The pair stays balanced with the calls the test framework makes itself.
    TearDown();
    SetUp();
    const std::uint32_t p = Enseignant("1", "LIE", "Ana", true);
    // The second individual has the same contents but no teacher in the base. It must not be
    // counted, so the message stays at 1 and does not become 2.
    EXPECT_EQ(MettreAJour(Individu("TYPE=\"local\" ID=\"1\" NOM_USAGE=\"LIE\" PRENOM=\"Ana\"",
                                   c.contenu) +
                          Individu("TYPE=\"local\" ID=\"9\" NOM_USAGE=\"ABSENT\"", c.contenu)),
              c.message);
    EXPECT_EQ(WinProfesseur::Unite().Vue()[p].DateNaissance, c.naissance);
    // The name ties these checks to the last case of the table: renaming that case would skip them
    // silently.
    if (std::string(c.nom) == "tout") {
      ASSERT_TRUE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(p));
      const TInfosProfesseur infos = *WinInfosProfesseur::Unite().Tampon();
      // The details hold numbers and not labels, so each label is looked up and the number of the
      // record found is compared.
      ASSERT_TRUE(WinGrade::AllerAuGradeDeLibelle("AGREGE"));
      EXPECT_EQ(infos.Grade, WinGrade::Unite().NumeroCourant());
      ASSERT_TRUE(WinFonctionProf::AllerALaFonctionProfDeLibelle("ENS"));
      EXPECT_EQ(infos.FonctionProf, WinFonctionProf::Unite().NumeroCourant());
      ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("L0422"));
      const std::uint32_t d = WinDiscipline::Unite().NumeroCourant();
      EXPECT_EQ(infos.Discipline, d);
      // This teacher had no discipline of its own, so the national one goes on the teacher as well
      // as in its details. The next test shows the other case.
      EXPECT_EQ(WinProfesseur::Unite().Vue()[p].Discipline, d);
      EXPECT_EQ(WinDiscipline::Unite().Tampon()->Libelle.str(), "Lib L0422");
    }
  }
}

// The two places for a discipline part here: the teacher keeps the one chosen, while its details
// take the file's L0422. The change to the details alone is enough to count the teacher as
// modified.
TEST_F(MiseAJour, ADisciplineTheUserChoseStays) {
  const std::uint32_t p = Enseignant("1", "LIE", "Ana", true);
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("CHOISIE"));
  const std::uint32_t choisie = WinDiscipline::Unite().NumeroCourant();
  // The modification below acts on the current teacher, so p is made current first.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(p));
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(choisie));
  EXPECT_EQ(MettreAJour(Individu("TYPE=\"local\" ID=\"1\" NOM_USAGE=\"LIE\" PRENOM=\"Ana\"",
                                 "<DISCIPLINES>" + Discipline("L0422", "18") + "</DISCIPLINES>")),
            "1 professeur modifié");
  EXPECT_EQ(WinProfesseur::Unite().Vue()[p].Discipline, choisie);
  ASSERT_TRUE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(p));
  ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("L0422"));
  EXPECT_EQ(WinInfosProfesseur::Unite().Tampon()->Discipline, WinDiscipline::Unite().NumeroCourant());
}

// Goes through Importer in mode 4, from the choice of the file to the message, where the tests
// above call the reading and the update themselves.
TEST_F(MiseAJour, TheRunOfTheUpdateSaysHowManyTeachersChanged) {
  ReglagesTemporaires reglages;
  const std::uint32_t p = Enseignant("1", "LIE", "Ana", true);
  const std::string fichier = Ecrire(
      "", "",
      Individus(Individu("TYPE=\"local\" ID=\"1\" NOM_USAGE=\"LIE\" PRENOM=\"Ana\"",
                         "<DATE_NAISSANCE>1975-06-07</DATE_NAISSANCE><DISCIPLINES>" +
                             Discipline("L0422", "18") + "</DISCIPLINES>")));
  // Stands in for the file dialog: it returns the prepared path as if the user had accepted it. It
  // refers to a local variable, so it must be withdrawn before the test ends.
  WinFichier::Services.ChoisirFichier = [&](const WinFichier::TDialogueFichier&, std::string& nom) {
    nom = fichier;
    return true;
  };
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  ie_ = std::make_unique<TImportExport>();
  EXPECT_TRUE(ie_->Importer(0, 4));
  // Withdrawn right after the run and before the ASSERT lines, which can leave the function early
  // and would otherwise leave a dialog pointing at a dead variable.
  WinFichier::Services.ChoisirFichier = nullptr;
  const auto messages = reponses.MessagesAffiches();
  ASSERT_EQ(messages.size(), 1u);
  // Changed by both updates, the teacher counts once.
  EXPECT_EQ(messages[0].Texte, "1 professeur modifié");
  EXPECT_EQ(messages[0].Titre, "Mise à jour des données des enseignants");
  EXPECT_EQ(WinProfesseur::Unite().Vue()[p].DateNaissance, EncodeDate(1975, 6, 7));
  ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("L0422"));
  // Here the teacher had no discipline chosen beforehand, so the file's one reaches the teacher
  // itself.
  EXPECT_EQ(WinProfesseur::Unite().Vue()[p].Discipline, WinDiscipline::Unite().NumeroCourant());
}

// ---- The rate of a teaching row

TEST_F(Individus_, TheRateOfATeachingRowFollowsItsLargestDuration) {
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 9;
  ie_->OuvrirTables();
  auto* table = dynamic_cast<TTableImportExportEnseignant*>(ie_->Table(22));
  ASSERT_NE(table, nullptr);
  PErreurStatut statut;
  // The function fills the new row, and the number returned leads back to it. An error comes
  // through statut and not through the number, so statut is checked before the number is used.
  const std::uint32_t ligne = table->AjouterLigne(
      [](TArticle& a) {
        a.EcrireCardinal(TArticleEnseignant::ChampNumeroService, 1);
        a.EcrireCardinal(TArticleEnseignant::ChampNumeroIndividu, 1);
        a.EcrireReel(TArticleEnseignant::ChampHeuresAgent, 120);
        a.EcrireReel(TArticleEnseignant::ChampTauxPonderation, 1.0);
      },
      statut);
  ASSERT_EQ(statut, nullptr);
  // The three calls work on this one row and their order matters: the durations given at a rate
  // add up from call to call, so the second 60 at 1.5 makes 120 at 1.5. The mean is then (120 +
  // 180) / 240 = 1.25, and the answer is the larger rate of the tie.
  TArticle& enseignant = *table->Article(ligne);
  // The same rate needs no list.
  EXPECT_EQ(table->CombinerDureesPonderees(enseignant, 60, 1.0), 1.0);
  // (120, 1.0) and (60, 1.5): the mean 1.1667 is no weighting of the file.
  EXPECT_EQ(table->CombinerDureesPonderees(enseignant, 60, 1.5), 1.0);
  // (120, 1.0) and (120, 1.5): the larger rate of the tie.
  EXPECT_EQ(table->CombinerDureesPonderees(enseignant, 60, 1.5), 1.5);
}

TEST_F(Individus_, AMeanThatIsAWeightingOfTheFileIsTheRate) {
  // The weighting is held in thousandths, 1167 for 1.167. It has to exist for the mean of the two
  // durations to be accepted as a rate.
  ASSERT_TRUE(WinPonderation::CreerPonderation(1167, true));
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 9;
  ie_->OuvrirTables();
  auto* table = dynamic_cast<TTableImportExportEnseignant*>(ie_->Table(22));
  ASSERT_NE(table, nullptr);
  PErreurStatut statut;
  const std::uint32_t ligne = table->AjouterLigne(
      [](TArticle& a) {
        a.EcrireCardinal(TArticleEnseignant::ChampNumeroService, 1);
        a.EcrireCardinal(TArticleEnseignant::ChampNumeroIndividu, 1);
        a.EcrireReel(TArticleEnseignant::ChampHeuresAgent, 120);
        a.EcrireReel(TArticleEnseignant::ChampTauxPonderation, 1.0);
      },
      statut);
  ASSERT_EQ(statut, nullptr);
  // (120 x 1.0 + 60 x 1.5) / 180 = 210 / 180 = 1.16667, which matches 1167 once rounded to
  // thousandths. The rate returned is the mean itself: 1.167 would differ by about 0.0003 and fail
  // the tolerance.
  EXPECT_NEAR(table->CombinerDureesPonderees(*table->Article(ligne), 60, 1.5), 210.0 / 180.0,
              1e-9);
}

}  // namespace
}  // namespace zem::tests
