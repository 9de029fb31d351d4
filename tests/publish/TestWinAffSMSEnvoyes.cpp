// The rows of the list of the SMS sent, on the mail merge's small school:
// the tree of totals by month, class or kind and recipient, the end day
// counted whole and not the day after, the flat list by cost, a total
// closed and opened again, the deletion of the selection.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "letters/PublipostageDeTest.h"
#include "model/relations/WinSMS.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/sms/WinAffSMSEnvoyes.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using I = TInfosAffichageSMSEnvoyes;

// Checks the list of sent SMS by recording messages in the test base, loading a period with
// Remplir, choosing a level with SetNiveau and reading the rows back. The fixture supplies one
// student and one responsible person as recipients, and a helper that records a message with its
// cost. Rows are numbered from 1 and read through a current row, so a test calls AllerALaLigne
// before LigneCourante, TexteDate or TexteCumul. Level 0 gives the flat list, level 4 the tree
// down to single messages.
class SMSEnvoyes : public PublipostageDeTest {
 protected:
  // The base set-up runs first, because the recipients are attached to its classes_ and madame_.
  void SetUp() override {
    PublipostageDeTest::SetUp();
    WinAffSMSEnvoyes::Initialiser();
    classe_ = WinClasse::Unite().Vue().Si(classes_[0])->Nom.str();
    ana_ = Eleve("Abel", "Ana", classes_[0]);
    petit_ = Responsable("Petit", "Anne", madame_);
  }
  // Creation takes no cost, so the cost is written by a second call that acts on the current SMS
  // and must directly follow it. The counter keeps identifiers and texts distinct: "S1" with
  // "Texte 1", then "S2" with "Texte 2".
  void Sms(std::uint8_t genre, std::uint32_t destinataire, TDateTime date, double cout = 0) {
    const std::string n = std::to_string(++n_);
    ASSERT_TRUE(WinSMS::CreerSMS("S" + n, genre, destinataire, date, 0, "0612345678", "Texte " + n));
    ASSERT_TRUE(WinSMS::ModifierStatutSMSCourant(0, "", cout));
  }
  // Every row shown: level, count, the label in the recipient's column.
  using Ligne = std::tuple<int, int, std::string>;
  // Walking the rows moves the current row of infos, which is left on the last one.
  static std::vector<Ligne> Lignes(I& infos) {
    std::vector<Ligne> l;
    for (int r = 1; r <= infos.NombreLignesVisibles(); ++r) {
      EXPECT_TRUE(infos.AllerALaLigne(r));
      const TLigneSMSEnvoye& x = *infos.LigneCourante();
      // A message row (level 4) carries its recipient's name itself; a total's label is worked out
      // by TexteCumul for that same column.
      l.emplace_back(
          x.NiveauLigne, x.Nombre,
          x.NiveauLigne == 4 ? x.NomDestinataire.str() : infos.TexteCumul(I::ColNomDest));
    }
    return l;
  }
  std::string classe_;
  std::uint32_t ana_ = 0, petit_ = 0;
  int n_ = 0;
};

TEST_F(SMSEnvoyes, TheTreeTotalsByMonthClassOrKindAndRecipient) {
  // The fraction of a TDateTime is the time of day, so 0.5 is noon.
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 3, 2) + 0.5, 0.07);
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 3, 9) + 0.5, 0.07);
  Sms(WinSMS::GenreResponsable, petit_, EncodeDate(2026, 4, 1) + 0.5, 0.08);
  I infos;
  infos.Remplir(EncodeDate(2026, 3, 1), EncodeDate(2026, 4, 30));
  infos.SetNiveau(4);
  // The month names are indexed from 0, hence 2 for March.
  const std::string mars = Regional().NomsMoisLongs[2], avril = Regional().NomsMoisLongs[3];
  // March's two messages count 2 at each total above them. April's goes to a responsible person,
  // so its level 2 names the kind of recipient instead of a class. Message rows count 0.
  EXPECT_EQ(Lignes(infos),
            (std::vector<Ligne>{
                {1, 2, Format(Traduction::Traduire("WinAffSMSEnvoyesCumulMois"), mars, 2026)},
                {2, 2, classe_},
                {3, 2, "Abel Ana"},
                {4, 0, "Abel Ana"},
                {4, 0, "Abel Ana"},
                {1, 1, Format(Traduction::Traduire("WinAffSMSEnvoyesCumulMois"), avril, 2026)},
                {2, 1, WinCourrierStructure::TexteLongDestinataire(WinSMS::GenreResponsable)},
                {3, 1, "Petit Anne"},
                {4, 0, "Petit Anne"}}));
  EXPECT_DOUBLE_EQ(infos.CoutTotal, 0.22);
  // Down to the classes only.
  infos.SetNiveau(2);
  // Two months, one class and one kind of recipient.
  EXPECT_EQ(infos.NombreLignesVisibles(), 4);

  // A month total closed hides everything below it; opened again, its class
  // totals show, closed.
  infos.SetNiveau(4);
  // Back at level 4 there are nine rows; closing March hides its class, its recipient and two
  // messages, leaving five.
  infos.BasculerLigne(1);
  EXPECT_EQ(infos.NombreLignesVisibles(), 5);
  infos.BasculerLigne(1);
  // Only the class total comes back, 5 + 1, since it stays closed over its own rows.
  EXPECT_EQ(infos.NombreLignesVisibles(), 6);
  ASSERT_TRUE(infos.AllerALaLigne(2));
  EXPECT_EQ(infos.LigneCourante()->NiveauLigne, 2);
  EXPECT_FALSE(infos.LigneCourante()->Deplie);
  ASSERT_TRUE(infos.AllerALaLigne(3));
  EXPECT_EQ(infos.LigneCourante()->NiveauLigne, 1) << "April's total, right after March's class";
}

TEST_F(SMSEnvoyes, ThePeriodCountsItsLastDayWholeAndNotTheNext) {
  // The last millisecond of 31 March, so the message at midnight on 1 April falls just outside.
  const TDateTime fin = EncodeDate(2026, 3, 31) + EncodeTime(23, 59, 59, 999);
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 3, 31) + 0.75);  // 18:00 on the last day
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 4, 1));          // midnight after it
  // 21:36 on the eve of the period's first day.
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 2, 28) + 0.9);   // before
  I infos;
  infos.Remplir(EncodeDate(2026, 3, 1), fin);
  infos.SetNiveau(0);
  ASSERT_EQ(infos.NombreLignesVisibles(), 1);
  ASSERT_TRUE(infos.AllerALaLigne(1));
  EXPECT_EQ(infos.LigneCourante()->DateEnvoi, EncodeDate(2026, 3, 31) + 0.75);
}

// The messages are created from the latest date to the earliest, so creation order cannot pass for
// the expected one. Rounded to cents, 0.077 would equal 0.08 and 3 March would come first; with
// the thousandths kept, 4 March leads and the two equal costs follow by date.
TEST_F(SMSEnvoyes, TheFlatListSortedByCostKeepsTheThousandthsAndThenTheDates) {
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 3, 5), 0.08);
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 3, 4), 0.077);
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 3, 3), 0.08);
  I infos;
  infos.Remplir(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
  infos.SetNiveau(0);
  infos.SetColonneTri(I::ColCout);
  std::vector<std::pair<double, TDateTime>> ordre;
  for (int r = 1; r <= infos.NombreLignesVisibles(); ++r) {
    ASSERT_TRUE(infos.AllerALaLigne(r));
    ordre.emplace_back(infos.LigneCourante()->Cout, infos.LigneCourante()->DateEnvoi);
  }
  EXPECT_EQ(ordre, (std::vector<std::pair<double, TDateTime>>{{0.077, EncodeDate(2026, 3, 4)},
                                                              {0.08, EncodeDate(2026, 3, 3)},
                                                              {0.08, EncodeDate(2026, 3, 5)}}));
  ASSERT_TRUE(infos.AllerALaLigne(1));
  EXPECT_EQ(infos.TexteDate(), "04/03/2026 - 00:00:00");
}

TEST_F(SMSEnvoyes, TheFlatListSortsItsTextsInFrenchOrderCaseIgnored) {
  // Names whose bytes would sort otherwise: an accented capital, lower case.
  const std::uint32_t emile = Eleve("Émile", "Zoé", classes_[0]);
  const std::uint32_t dupont = Eleve("dupont", "Léa", classes_[0]);
  const std::uint32_t fabre = Eleve("Fabre", "Luc", classes_[0]);
  // One shared date leaves only the name to decide, and the creation order differs from the
  // expected one. By bytes, "Fabre" would come before "dupont", and "Émile" last.
  for (const std::uint32_t e : {fabre, emile, dupont}) Sms(WinSMS::GenreEleve, e, EncodeDate(2026, 3, 5));
  I infos;
  infos.Remplir(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
  infos.SetNiveau(0);
  infos.SetColonneTri(I::ColNomDest);
  std::vector<std::string> noms;
  for (int r = 1; r <= infos.NombreLignesVisibles(); ++r) {
    ASSERT_TRUE(infos.AllerALaLigne(r));
    noms.push_back(infos.LigneCourante()->NomDestinataire.str());
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"dupont Léa", "Émile Zoé", "Fabre Luc"}));
}

TEST_F(SMSEnvoyes, TheSelectionIsDeletedAfterTheQuestionOnly) {
  Sms(WinSMS::GenreEleve, ana_, EncodeDate(2026, 3, 5));
  // Sms leaves the message it created current, so this is its number.
  const std::uint32_t n = WinSMS::Unite().NumeroCourant();
  I infos;
  ReponsesScriptees reponses;
  EXPECT_FALSE(infos.SupprimerSelection()) << "nothing selected: nothing asked";
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
  infos.Selection = {n};
  // Replies are used in order: the first call gets No and keeps the message, the second gets Yes
  // and deletes it.
  reponses.Repondre(mrNo).Repondre(mrYes);
  EXPECT_FALSE(infos.SupprimerSelection());
  EXPECT_TRUE(WinSMS::ExisteSMS(n));
  EXPECT_TRUE(infos.SupprimerSelection());
  EXPECT_FALSE(WinSMS::ExisteSMS(n));
  // One question for each call with a selection; the call with none added nothing.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduction::Traduire("WinAffSMSEnvoyesConfirmeSuppressionSing"));
}

}  // namespace
}  // namespace zem::tests
