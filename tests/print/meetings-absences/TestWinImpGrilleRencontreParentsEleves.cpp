// The families' meeting sheets: the choice of the parents written to (a
// parent of two children once, the plan of a parent who gets no mail
// appended when the children differ, the parents with or without an
// address in the e-mail passes), the sheets' pages in grid and list modes,
// two grids a sheet in portrait and the pages' labels, the one count of a
// list's pages, a page too short, the options' bytes.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "model/relations/WinPreference.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/meetings-absences/FicImpGrilleRencontreParentsEleves.h"
#include "print/plannings/WinImpression.h"
#include "support/TexteDore.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/XeSkinImprimante.h"
#include "print/meetings-absences/WinImpGrilleRencontreParentsEleves.h"
#include "publish/mail/CourrierHTML.h"

namespace zem::tests {
namespace {

namespace PE = WinImpGrilleRencontreParentsEleves;

class ImpGrilleRencontreParentsEleves : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    PE::Initialiser();
    // Martin's parents: Anne gets the mail, Paul does not. Anne also has
    // Bis, who meets Bravo: her children differ from Paul's.
    martinAnne_ = Parent(eleves_[0], 0);
    martinPaul_ = Parent(eleves_[0], 1);
    Destinataires(eleves_[0], true, false);
    std::vector<std::uint32_t> aucun;
    bis_ = EleveEtParents("Bis", aucun);
    ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(bis_));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(martinAnne_));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(0));
    Destinataires(bis_, true, false);
    Rencontre(session_, bis_, bravo_, {martinAnne_});
    // Petit's parents both get it; Roux's: the first alone, who sees the
    // same child as the second; Simon's: none.
    Destinataires(eleves_[1], true, true);
    Destinataires(eleves_[2], true, false);
    Destinataires(eleves_[3], false, false);
    // Every meeting placed, one after the other.
    std::int32_t place = 17 * 60 + 10;
    WinRencontre::ParcourirRencontresDeLaSession(session_, [&] {
      WinRencontre::ModifierPlaceRencontreCourante(place);
      WinRencontre::ModifierEtatRencontreCourante(Pose);
      place += 10;
      return false;
    });
  }
  std::uint32_t Parent(std::uint32_t eleve, int rang) {
    EXPECT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve));
    const TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
    return rang == 0 ? r.Responsable1 : r.Responsable2;
  }
  void Destinataires(std::uint32_t eleve, bool premier, bool second) {
    ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ConvoqueResponsablesEleveCourant(premier));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ConvoqueResponsablesEleveCourant(second));
  }
  void Adresse(std::uint32_t responsable, const std::string& adresse) {
    ASSERT_TRUE(WinResponsable::Unite().AllerA(responsable));
    ASSERT_TRUE(WinResponsable::ModifierEMailResponsableCourant(adresse));
  }
  // The sheets' first headers: the parent's name, "+" when another's plan
  // follows, "=" for the appended one.
  std::vector<std::string> Feuilles(const std::vector<std::uint32_t>& eleves, const PE::TOptions& o,
                                    TQRVCLReport* report = nullptr, std::vector<PE::TMailPlanning>* mails = nullptr,
                                    int lignes = 60) {
    PE::TMiseEnPage mp;
    mp.Lignes = lignes;
    TLignesPlanningParents l(lignes);
    PE::Remplir(l, eleves, o, mp, session_, report, mails);
    std::vector<std::string> v;
    for (const TLignePlanningParents& x : l.Lignes())
      if (x.Genre == PE::Ligne_Entete && x.Page == 1)
        v.push_back(WinResponsable::NomCompletResponsable(x.Responsable) + (x.AvecPlanningJoint ? " +" : "") +
                    (x.EstPlanningJoint ? " =" : ""));
    return v;
  }
  std::string Nom(std::uint32_t r) { return WinResponsable::NomCompletResponsable(r); }

  std::uint32_t martinAnne_ = 0, martinPaul_ = 0, bis_ = 0;
};

TEST_F(ImpGrilleRencontreParentsEleves, EachParentWrittenToHasOneSheetAndAnOtherParentsPlanAppendedWhenTheirChildrenDiffer) {
  const PE::TOptions o = PE::OptionsParDefaut();
  const std::uint32_t petit1 = Parent(eleves_[1], 0), petit2 = Parent(eleves_[1], 1), roux1 = Parent(eleves_[2], 0);
  struct Cas {
    std::vector<std::uint32_t> eleves;
    std::vector<std::string> feuilles;
  };
  for (const Cas& c : {
           // Anne, parent of Martin and Bis: one sheet; Paul sees Martin alone.
           Cas{{eleves_[0], bis_}, {Nom(martinAnne_) + " +", Nom(martinPaul_) + " +" + " ="}},
           Cas{{bis_, eleves_[0]}, {Nom(martinAnne_)}},
           // Both of Petit's parents get it: a sheet each.
           Cas{{eleves_[1]}, {Nom(petit1), Nom(petit2)}},
           // Roux's second parent sees the same child: nothing appended.
           Cas{{eleves_[2]}, {Nom(roux1)}},
           // Nobody gets Simon's.
           Cas{{eleves_[3]}, {}},
       }) {
    SCOPED_TRACE(::testing::Message() << c.eleves.size() << " " << (c.feuilles.empty() ? "" : c.feuilles[0]));
    EXPECT_EQ(Feuilles(c.eleves, o), c.feuilles);
  }
  EXPECT_EQ(PE::ElevesConcernes(martinAnne_, session_), (std::vector<std::uint32_t>{eleves_[0], bis_}));
  EXPECT_FALSE(PE::MemesElevesConcernes(martinAnne_, martinPaul_, session_));
  EXPECT_TRUE(PE::MemesElevesConcernes(roux1, Parent(eleves_[2], 1), session_));
}

TEST_F(ImpGrilleRencontreParentsEleves, TheMailPassTakesTheParentsWithAnAddressAndThePrintPassTheOthers) {
  const PE::TOptions o = PE::OptionsParDefaut();
  Adresse(Parent(eleves_[1], 0), "petit@exemple.fr");
  const std::uint32_t petit2 = Parent(eleves_[1], 1);
  {
    TQRVCLReport report;
    report.ModeMail = 1;
    // The pages of the lines counted as the report's run counts them.
    report.LignesParPage = 60;
    std::vector<PE::TMailPlanning> mails;
    EXPECT_EQ(Feuilles({eleves_[1]}, o, &report, &mails), std::vector<std::string>{Nom(Parent(eleves_[1], 0))});
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].Adresse, "petit@exemple.fr");
    EXPECT_EQ(mails[0].Sujet, PE::SujetMail(session_));
    EXPECT_EQ(mails[0].Nom, "Anne Petit");
    EXPECT_EQ(mails[0].Pages, std::vector<std::uint32_t>{1});
  }
  {
    TQRVCLReport report;
    report.ModeMail = 2;
    EXPECT_EQ(Feuilles({eleves_[1]}, o, &report), std::vector<std::string>{Nom(petit2)});
    EXPECT_TRUE(report.Mails.Courriers().empty());
  }
  TQRVCLReport tout;
  EXPECT_EQ(Feuilles({eleves_[1]}, o, &tout).size(), 2u);
}

TEST_F(ImpGrilleRencontreParentsEleves, ASheetsPagesInGridModeAndTwoGridsASheetInPortrait) {
  PE::TOptions o = PE::OptionsParDefaut();
  PE::TMiseEnPage mp;
  mp.Lignes = 60;
  // 16:30-19:45 at 2 hours a page.
  const std::uint32_t s = Session(16 * 60 + 30, 195, 10);
  o.HeuresParPage = 2;
  EXPECT_EQ(PE::NombrePages(o, mp, martinAnne_, s, 20), 2);
  o.HeuresParPage = 1;
  EXPECT_EQ(PE::NombrePages(o, mp, martinAnne_, s, 20), 4);
  // Four pages in portrait: the first alone, then 2-3 on one sheet and 4 on
  // the next.
  ASSERT_TRUE(PE::DeuxGrillesParFeuille(o, mp, 4, 20));
  EXPECT_EQ(PE::NombreFeuilles(o, mp, 4, 20), 3);
  mp.Portrait = false;
  EXPECT_FALSE(PE::DeuxGrillesParFeuille(o, mp, 4, 20));
  EXPECT_FALSE(PE::DeuxGrillesParFeuille(o, mp, 2, 20));
  mp.Portrait = true;
  struct Cas {
    int page;
    bool joint;
    int n;
  };
  for (const Cas& c : {Cas{1, false, 1}, Cas{2, false, 2}, Cas{3, false, 2}, Cas{4, false, 3}, Cas{1, true, 4},
                       Cas{4, true, 6}}) {
    SCOPED_TRACE(::testing::Message() << c.page << " " << c.joint);
    TLignePlanningParents l;
    l.Page = c.page;
    l.AvecPlanningJoint = true;
    l.EstPlanningJoint = c.joint;
    l.LignesEntete = 20;
    EXPECT_EQ(PE::NumeroDePage(o, mp, l, 4), std::make_pair(c.n, 6));
  }
}

TEST_F(ImpGrilleRencontreParentsEleves, TwoGridsASheetShareTheSheetOfTheOddPages) {
  PE::TOptions o = PE::OptionsParDefaut();
  o.HeuresParPage = 1;
  o.AvecPlanningsVides = true;
  const std::uint32_t s = Session(16 * 60 + 30, 195, 10);
  WinSessionRencontre::SessionRencontreCourante() = s;
  PE::TMiseEnPage mp;
  mp.Lignes = 60;
  TLignesPlanningParents l(mp.Lignes);
  ASSERT_EQ(PE::Remplir(l, {eleves_[2]}, o, mp, s, nullptr), PE::TResultat::Fait);
  // Roux's parent: pages 1 (sheet 1), 2 and 3 (sheet 2), 4 (sheet 3).
  std::vector<std::pair<int, std::uint32_t>> entetes, corps;
  for (std::uint32_t n = 1; n <= l.Nombre(); ++n) {
    const auto feuille = (n - 1) / 60 + 1;
    if (l[n].Genre == PE::Ligne_Entete) entetes.emplace_back(l[n].Page, feuille);
    if (l[n].Genre == PE::Ligne_Corps) corps.emplace_back(l[n].Page, feuille);
  }
  EXPECT_EQ(entetes, (std::vector<std::pair<int, std::uint32_t>>{{1, 1}, {2, 2}, {4, 3}}));
  EXPECT_EQ(corps, (std::vector<std::pair<int, std::uint32_t>>{{1, 1}, {2, 2}, {3, 2}, {4, 3}}));
  EXPECT_EQ(l.Nombre(), 180u);
  WinSessionRencontre::SessionRencontreCourante() = session_;
}

TEST_F(ImpGrilleRencontreParentsEleves, InListModeOneCountGivesThePagesAndEveryMeetingIsListedOnce) {
  PE::TOptions o = PE::OptionsParDefaut();
  o.Grille = false;
  for (const int L : {12, 20, 40, 61}) {
    PE::TMiseEnPage mp;
    mp.Lignes = L;
    const int entete = PE::LignesEntete(o, mp, 2);
    SCOPED_TRACE(::testing::Message() << L << " " << entete);
    if (!PE::PageSuffisante(o, mp, entete)) continue;
    const DessinGrilleRencontre::TDecoupageListe d = PE::DecoupageListe(o, mp, entete);
    const int corps = PE::PositionCorpsPremierePage(o, mp, entete, true);
    // The first page lists from its body line to its last line, the next
    // ones from their fourth line.
    EXPECT_EQ(d.Premiere, L - corps + 1);
    EXPECT_EQ(d.Suivantes, L - 3);
    EXPECT_GE(corps, (L - 4) / 2 + 6);
    for (const std::uint32_t m : {0u, 1u, 30u, 100u}) {
      std::uint32_t listees = 0;
      for (int p = 1; p <= d.NombrePages(m); ++p) listees += d.Page(m, p).second;
      EXPECT_EQ(listees, m) << m;
    }
  }
}

TEST_F(ImpGrilleRencontreParentsEleves, APageTooShortForTheHeaderAndTheLegendBuildsNothing) {
  const PE::TOptions o = PE::OptionsParDefaut();
  for (const int L : {0, 3, 12}) {
    SCOPED_TRACE(L);
    PE::TMiseEnPage mp;
    mp.Lignes = L;
    TLignesPlanningParents l(L);
    EXPECT_EQ(PE::Remplir(l, {eleves_[1]}, o, mp, session_, nullptr), PE::TResultat::PageTropCourte);
    EXPECT_TRUE(l.Vide());
  }
}

TEST_F(ImpGrilleRencontreParentsEleves, TheOptionsLieAtTheirBytesAndHoursOutOfRangeGiveFive) {
  PE::TOptions o = PE::OptionsParDefaut();
  o.HeuresParPage = 3;
  o.ChoixEnvoi = 1;
  o.AvecPlanningsVides = false;
  std::vector<std::uint8_t> v = PE::OctetsOptions(o);
  ASSERT_EQ(v.size(), 269u);
  EXPECT_EQ(v[262], 3);   // byte 1266
  EXPECT_EQ(v[267], 1);   // byte 1271
  EXPECT_EQ(v[268], 0);   // byte 1272
  EXPECT_EQ(v[5], static_cast<std::uint8_t>(o.Introduction.size()));  // byte 1009
  const PE::TOptions lu = PE::OptionsDesOctets(v, PE::OptionsParDefaut());
  EXPECT_EQ(lu.HeuresParPage, 3);
  EXPECT_EQ(lu.ChoixEnvoi, 1);
  EXPECT_EQ(lu.Introduction, o.Introduction);
  v[262] = 0;
  EXPECT_EQ(PE::OptionsDesOctets(v, PE::OptionsParDefaut()).HeuresParPage, 5);
}

TEST_F(ImpGrilleRencontreParentsEleves, TheSheetShowsTheChildrenTheAddressInTheWindowAndTheMeetings) {
  const std::uint32_t anne = Parent(eleves_[1], 0);
  ASSERT_TRUE(WinResponsable::Unite().AllerA(anne));
  ASSERT_TRUE(WinResponsable::ModifierAdresse1ResponsableCourant("12 rue des Lilas"));
  ASSERT_TRUE(WinResponsable::ModifierCodePostalResponsableCourant("75011"));
  PE::TOptions o = PE::OptionsParDefaut();
  TQRVCLReport report;
  report.Portrait = true;
  const int lignes = FicImpGrilleRencontreParentsEleves::PreparerReport(report, o, {eleves_[1]}, false);
  ASSERT_GT(lignes, 0);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(lignes), true));
  // Both of Petit's parents get it: a sheet each.
  EXPECT_EQ(report.NombrePages, 2u);
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("famille.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
  for (const std::string& attendu :
       {Nom(anne), std::string("12 rue des Lilas"), std::string("75011"), WinEleve::PremierPrenomNomEleve(eleves_[1]),
        Traduction::Traduire("FicImpGrilleRencontreParentsElevesPlanningRencontre"),
        WinProfesseur::LibelleProfesseur(bravo_, 6), std::string("B12"),
        Traduction::Traduire("FicImpGrilleRencontreProfesseurLegende")}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  // The window's address from 100 mm across and 45 mm down, millimetres
  // alike in both directions.
  std::string trace = report.EnregistrementPage(1);
  EXPECT_NE(trace.find("texte 1000 450 900 "), std::string::npos) << trace;
  // Today's date and the school year as the golden record writes them.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (auto [texte, gabarit] :
       {std::pair{FormatDateTime("dd/mm/yyyy", Date()), std::string("jj/mm/aaaa")},
        std::pair{FormatDateTime("yyyy", infos.DateDebutAnnee) + "/" + FormatDateTime("yyyy", infos.DateFinAnnee),
                  std::string("aaaa/aaaa")}})
    for (std::size_t i = trace.find(texte); i != std::string::npos; i = trace.find(texte, i + gabarit.size()))
      trace.replace(i, texte.size(), gabarit);
  ComparerAuTexteDore(trace, "grille-rencontres-parents.txt");
  report.LibererBandes();
}

TEST_F(ImpGrilleRencontreParentsEleves, TheEmailRunPrintsAndMailsAsTheSendingChoiceSays) {
  // Three parents written to: Petit's two (the first with an address) and
  // Roux's first, with an address.
  const std::uint32_t petit1 = Parent(eleves_[1], 0), petit2 = Parent(eleves_[1], 1), roux1 = Parent(eleves_[2], 0);
  Adresse(petit1, "anne.petit@exemple.fr");
  Adresse(roux1, "anne.roux@exemple.fr");
  const std::vector<std::uint32_t> eleves = {eleves_[1], eleves_[2]};
  EXPECT_TRUE(PE::MailPossible(eleves, session_));
  EXPECT_TRUE(PE::ResponsableSansEMail(eleves, session_));
  EXPECT_FALSE(PE::MailPossible({eleves_[3]}, session_));
  struct Envoye {
    std::string adresse, nom, sujet;
    std::size_t pieces;
    bool gif;
  };
  std::vector<std::uint32_t> pagesImprimees;
  std::vector<Envoye> envoyes;
  VclQrReport::Services().Lancer = [&](TQRVCLReport& r, bool apercu) {
    EXPECT_FALSE(apercu);
    pagesImprimees.push_back(r.NombrePages);
    return true;
  };
  VclQrReport::Services().EnvoyerMails = [&](TListeMails& m) {
    for (const auto& c : m.Courriers())
      envoyes.push_back({c->AdresseDestinataire, c->NomDestinataire, c->Sujet, c->PiecesJointes.size(),
                         !c->PiecesJointes.empty() && c->PiecesJointes[0].find(".gif") != std::string::npos});
    return true;
  };
  TXeSkinImprimante panneau;
  for (const std::uint8_t choix : {std::uint8_t{1}, std::uint8_t{0}}) {
    SCOPED_TRACE(int{choix});
    pagesImprimees.clear();
    envoyes.clear();
    PE::TOptions o = PE::OptionsParDefaut();
    o.ChoixEnvoi = choix;
    EXPECT_TRUE(FicImpGrilleRencontreParentsEleves::EnvoyerPlannings(o, eleves, panneau));
    // Choice 1: the three sheets printed; choice 0: Petit's second parent's alone.
    EXPECT_EQ(pagesImprimees, std::vector<std::uint32_t>{choix == 1 ? 3u : 1u});
    ASSERT_EQ(envoyes.size(), 2u);
    EXPECT_EQ(envoyes[0].adresse, "anne.petit@exemple.fr");
    EXPECT_EQ(envoyes[0].nom, "Anne Petit");
    EXPECT_EQ(envoyes[1].adresse, "anne.roux@exemple.fr");
    for (const Envoye& e : envoyes) {
      EXPECT_EQ(e.sujet, PE::SujetMail(session_));
      EXPECT_EQ(e.pieces, 1u);
      EXPECT_TRUE(e.gif);
    }
  }
  (void)petit2;
  VclQrReport::Services().Lancer = nullptr;
  VclQrReport::Services().EnvoyerMails = nullptr;
}

TEST_F(ImpGrilleRencontreParentsEleves, NoParentWrittenToIsSaidAndTheGuardiansGridOpensThePrint) {
  reponses_.Repondre(1);
  TQRVCLReport report;
  EXPECT_EQ(FicImpGrilleRencontreParentsEleves::PreparerReport(report, PE::OptionsParDefaut(), {eleves_[3]}, false), -1);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicImpDesiderataParentsElevesAucunResponsableConvoque"));
  EXPECT_TRUE(WinImpression::Enregistre("RENC", "PARELE", "ZEM"));
}

}  // namespace
}  // namespace zem::tests
