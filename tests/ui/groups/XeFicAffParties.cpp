// The partitions and parts of a class: their names typed in place (a name
// the list has already, or a class deleted meanwhile, refused and told),
// head counts, the deletion of a partition once asked unless one of its
// parts is in use (told with the reason, nothing deleted), and, on the
// offscreen platform, the display beside the classes list following the
// class selected there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicAffEleves.h"
#include "ui/groups/FicAffParties.h"
#include "ui/groups/WinAffPartition.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace AP = WinAffPartition;
using R = AP::TRefusNom;

struct PartiesDeClasse : ::testing::Test, EcoleGrilles {
  std::uint32_t demi = 0;
  PartiesDeClasse() { demi = WinPartieDeClasse::Unite().Valeur(g1, &TPartieDeClasse::Partition); }
  static std::string Nom(std::uint32_t partie) {
    return WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Nom);
  }
};

// Names typed on the creation row or over a row, as the lists take them.
struct CasNom {
  const char* nom;
  // 0 a new partition of 6A, 1 partition Demi renamed, 2 a new part of
  // Demi, 3 G1 renamed.
  int saisie;
  const char* texte;
  R refus;
  const char* message;  // the message told, "" for none
};

class NomsSaisis : public PartiesDeClasse, public ::testing::WithParamInterface<CasNom> {};

TEST_P(NomsSaisis, RefusedNamesAreToldAndChangeNothing) {
  const CasNom& c = GetParam();
  ASSERT_TRUE(WinPartition::CreerPartition("Langues", c6A, false));
  const std::uint32_t langues = WinPartition::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("Anglais", c6A, langues, false));
  const std::size_t partitions = AP::PartitionsDeLaClasse(c6A).size();
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  std::uint32_t numero = 0;
  R r = R::Aucun;
  switch (c.saisie) {
    case 0: r = AP::CreerPartitionDeLaClasse(c6A, c.texte, numero); break;
    case 1: r = AP::RenommerPartition(demi, c.texte); break;
    case 2: r = AP::CreerPartieDeLaPartition(demi, c.texte, numero); break;
    default: r = AP::RenommerPartie(g1, c.texte); break;
  }
  EXPECT_EQ(r, c.refus);
  const std::vector<MessageRecu> m = reponses.MessagesAffiches();
  if (*c.message) {
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Texte, c.message);
  } else {
    EXPECT_TRUE(m.empty());
  }
  if (c.refus != R::Aucun) {
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(AP::PartitionsDeLaClasse(c6A).size(), partitions);
    EXPECT_EQ(Nom(g1), "G1");
    EXPECT_EQ(WinPartition::Unite().Valeur(demi, &TPartition::Nom), "Demi");
    EXPECT_EQ(AP::PartiesDeLaPartition(demi), (std::vector<std::uint32_t>{g1, g2}));
  }
}

const CasNom casNoms[] = {
    {"NewPartition", 0, "Options", R::Aucun, ""},
    {"PartitionNameOfTheClass", 0, "Langues", R::NomPris, "Ce nom est déjà dans la liste."},
    // Nothing typed: nothing done, nothing told.
    {"EmptyPartitionName", 0, "   ", R::NomVide, ""},
    {"PartRenamedEmpty", 3, "", R::NomVide, ""},
    {"PartitionRenamed", 1, "Moitiés", R::Aucun, ""},
    {"PartitionRenamedAsAnother", 1, "Langues", R::NomPris, "Ce nom est déjà dans la liste."},
    {"PartitionKeepsItsName", 1, "Demi", R::Aucun, ""},
    {"NewPart", 2, "G3", R::Aucun, ""},
    {"PartNameOfThePartition", 2, "G2", R::NomPris, "Ce nom est déjà dans la liste."},
    {"PartNameWhateverItsCase", 2, "g2", R::NomPris, "Ce nom est déjà dans la liste."},
    // A part of another partition may bear it.
    {"PartNameOfAnotherPartition", 2, "Anglais", R::Aucun, ""},
    {"PartRenamed", 3, "Groupe 1", R::Aucun, ""},
    {"PartRenamedAsItsSibling", 3, "G2", R::NomPris, "Ce nom est déjà dans la liste."},
};
INSTANTIATE_TEST_SUITE_P(Cas, NomsSaisis, ::testing::ValuesIn(casNoms),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(PartiesDeClasse, APartitionOfAClassDeletedMeanwhileIsRefused) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  std::uint32_t numero = 0;
  EXPECT_EQ(AP::CreerPartitionDeLaClasse(c6A + 100, "Options", numero), R::ClasseDisparue);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Cette classe n'existe plus.");
}

TEST_F(PartiesDeClasse, PartitionsAndPartsComeInNameOrder) {
  ASSERT_TRUE(WinPartition::CreerPartition("Anglais LV1", c6A, false));
  const std::uint32_t lv1 = WinPartition::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartition::CreerPartition("Autre", c5B, false));
  EXPECT_EQ(AP::PartitionsDeLaClasse(c6A), (std::vector<std::uint32_t>{lv1, demi}));
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("A0", c6A, demi, false));
  const std::uint32_t a0 = WinPartieDeClasse::Unite().NumeroCourant();
  EXPECT_EQ(AP::PartiesDeLaPartition(demi), (std::vector<std::uint32_t>{a0, g1, g2}));
}

// A partition is deleted with its parts and their students' memberships
// once the user says yes; not when he says no; never when a part is in use.
TEST_F(PartiesDeClasse, APartitionIsDeletedOnceAskedUnlessAPartIsInUse) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Durand";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c6A, eleve, 2));
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(g1, eleve, 3));
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(AP::SupprimerPartition(demi));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Supprimer la partition Demi et ses parties ?");
    EXPECT_TRUE(WinPartition::Unite().Existe(demi));
  }
  const std::uint32_t cours = Cours(Francais, 2, AB, {{3, g2}});
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(AP::SupprimerPartition(demi));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              "La partition Demi ne peut pas être supprimée : une de ses parties ne peut pas être "
              "supprimée.");
    EXPECT_TRUE(WinPartieDeClasse::Unite().Existe(g1));
  }
  ASSERT_TRUE(C::Unite().Existe(cours));
  C::Unite().AllerA(cours);
  ASSERT_TRUE(C::SupprimerCoursCourant(true));
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(AP::SupprimerPartition(demi));
  EXPECT_FALSE(WinPartition::Unite().Existe(demi));
  EXPECT_FALSE(WinPartieDeClasse::Unite().Existe(g1));
  EXPECT_FALSE(WinPartieDeClasse::Unite().Existe(g2));
  EXPECT_TRUE(WinRelationRessourceEleve::ElevesDeLaRessource(3, g1).empty());
  EXPECT_EQ(WinRelationRessourceEleve::ClasseDeLEleve(eleve), c6A);
}

// The display beside the classes list.
struct AffichageParties : PartiesDeClasse {
  TFicheAffParties* Fiche = new TFicheAffParties;
  AffichageParties() {
    WinAffichage::ViderSelectionsListes();
    // The classes list's items: a class, or a part with its class below.
    WinAffichage::InfosListe(3).ElementVersRessource = [](std::uint32_t e, std::uint32_t& n,
                                                          std::uint32_t& g) {
      n = e > 0xFFFF ? e >> 16 : e;
      g = e > 0xFFFF ? 3 : 2;
      return true;
    };
    Fiche->resize(550, 400);
    Fiche->show();
    Fiche->Entrer();
  }
  ~AffichageParties() override {
    Fiche->Sortir();
    delete Fiche;
    WinAffichage::InfosListe(3).ElementVersRessource = nullptr;
    WinAffichage::ViderSelectionsListes();
    WinPreference::InfosBaseCourante().GererEleves = 0;
  }
  // A left click on a data row (from 1) of a list, as the user does.
  static void Cliquer(TXeSkinListe& l, int rang) {
    QWidget* w = l.ListeInterne()->viewport();
    const QPointF p = l.ListeInterne()->CellRect(0, l.GetFixedRows() + rang - 1).center();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, p, QPointF(w->mapToGlobal(p.toPoint())), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    }
    QApplication::processEvents();
  }
  void Choisir(std::uint32_t element) {
    WinAffichage::ViderSelectionsListes();
    Traces::InsererTrie(element, WinAffichage::InfosListe(3).Selection);
    Fiche->Actualiser(0);
    QApplication::processEvents();
  }
};

TEST_F(AffichageParties, TheListsFollowTheClassSelected) {
  EXPECT_TRUE(Fiche->PanelMessageParties->isVisible());
  Choisir(c6A | (g1 << 16));  // a part
  EXPECT_TRUE(Fiche->PanelMessageParties->isVisible());
  EXPECT_EQ(Fiche->Classe(), 0u);
  Choisir(c6A);
  EXPECT_FALSE(Fiche->PanelMessageParties->isVisible());
  EXPECT_TRUE(Fiche->PanelFenetrePartitions->isVisible());
  EXPECT_EQ(Fiche->Partitions(), (std::vector<std::uint32_t>{demi}));
  EXPECT_EQ(Fiche->TextePartition(1), "Demi");
  // No partition chosen: no parts shown.
  EXPECT_FALSE(Fiche->PanelFenetreParties->isVisible());
  Cliquer(*Fiche->ListePartitions, 1);
  EXPECT_EQ(Fiche->Partition(), demi);
  EXPECT_TRUE(Fiche->PanelFenetreParties->isVisible());
  EXPECT_EQ(Fiche->Parties(), (std::vector<std::uint32_t>{g1, g2}));
  // Another class: its own partitions, none chosen.
  Choisir(c5B);
  EXPECT_TRUE(Fiche->Partitions().empty());
  EXPECT_EQ(Fiche->Partition(), 0u);
  EXPECT_FALSE(Fiche->PanelFenetreParties->isVisible());
}

TEST_F(AffichageParties, EditsShowInTheLists) {
  Choisir(c6A);
  // A partition made on the creation row is chosen at once.
  Fiche->SaisirNomPartition(0, "Langues");
  ASSERT_EQ(Fiche->Partitions().size(), 2u);
  EXPECT_EQ(Fiche->TextePartition(1), "Demi");
  EXPECT_EQ(Fiche->TextePartition(2), "Langues");
  const std::uint32_t langues = Fiche->Partitions()[1];
  EXPECT_EQ(Fiche->Partition(), langues);
  EXPECT_TRUE(Fiche->PanelFenetreParties->isVisible());
  Fiche->SaisirNomPartie(0, "Espagnol");
  Fiche->SaisirNomPartie(0, "Allemand");
  ASSERT_EQ(Fiche->Parties().size(), 2u);
  EXPECT_EQ(Fiche->TextePartie(1, 1), "Allemand");
  EXPECT_EQ(Fiche->TextePartie(2, 2), "-");
  Fiche->SaisirEffectifPartie(2, "14");
  EXPECT_EQ(Fiche->TextePartie(2, 2), "14");
  EXPECT_EQ(WinPartieDeClasse::Unite().Valeur(Fiche->Parties()[1], &TPartieDeClasse::Effectif), 14);
  // The students' count beside, with students managed.
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Durand";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c6A, eleve, 2));
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(Fiche->Parties()[0], eleve, 3));
  WinPreference::InfosBaseCourante().GererEleves = 1;
  Fiche->Actualiser(0);
  EXPECT_TRUE(Fiche->ListePartiesDivision->ColonneAfficheeParNom("3"));
  EXPECT_EQ(Fiche->TextePartie(1, 3), "1");
  EXPECT_EQ(Fiche->TextePartie(2, 3), "0");
  // A part renamed keeps its row order by name.
  Fiche->SaisirNomPartie(1, "Portugais");
  EXPECT_EQ(Fiche->TextePartie(1, 1), "Espagnol");
  EXPECT_EQ(Fiche->TextePartie(2, 1), "Portugais");
}

// With students managed, the students of the part selected show below the
// lists; none without a part selected or without students managed.
TEST_F(AffichageParties, TheStudentsOfThePartSelectedShowBelow) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Durand";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c6A, eleve, 2));
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(g2, eleve, 3));
  Choisir(c6A);
  Cliquer(*Fiche->ListePartitions, 1);
  Cliquer(*Fiche->ListePartiesDivision, 2);
  EXPECT_EQ(Fiche->FenetreEleves(), nullptr);
  WinPreference::InfosBaseCourante().GererEleves = 1;
  Cliquer(*Fiche->ListePartiesDivision, 2);
  ASSERT_NE(Fiche->FenetreEleves(), nullptr);
  TFicheAffEleves& f = *Fiche->FenetreEleves();
  EXPECT_TRUE(f.PanelEleves->isVisible());
  EXPECT_EQ(f.PanelEleves->parentWidget(), Fiche->PanelParties);
  ASSERT_EQ(f.ListeEleve->topLevelItemCount(), 1);
  EXPECT_TRUE(f.ListeEleve->topLevelItem(0)->text(0).startsWith(QStringLiteral("DURAND")) ||
              f.ListeEleve->topLevelItem(0)->text(0).startsWith(QStringLiteral("Durand")));
  // Below the lists, which keep the upper half.
  EXPECT_GE(f.PanelEleves->y(), Fiche->PanelFenetreParties->geometry().bottom());
  Cliquer(*Fiche->ListePartiesDivision, 1);
  EXPECT_EQ(Fiche->FenetreEleves()->ListeEleve->topLevelItemCount(), 0);
  // Another class: the parts made again, no part selected, no students.
  Choisir(c5B);
  EXPECT_EQ(Fiche->FenetreEleves(), nullptr);
}

// The classes list as the parts display sees it: its skinned list alone,
// the list window of the display's composition.
struct ListeClassesVue : IAffichageListe {
  TXeSkinListe Liste;
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return &Liste; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  void RecupereSelection(TListeNumeros&) override {}
  void AppliquerSelection(const TListeNumeros&) override {}
  bool RecupereRessource(std::uint32_t, std::uint32_t&, std::uint32_t&, std::uint32_t&,
                         std::uint32_t&) override {
    return false;
  }
  void Actualiser(std::uint8_t) override {}
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t&, std::int32_t&, std::int32_t&) override {}
  std::int32_t RemplirAvecTout(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal&) override { return 0; }
  void MettreAJourBoutonComposantes() override {}
};

// A Ctrl+Alt drag of a row of a list released at a point of the screen.
void Glisser(TXeSkinListe& l, int rang, QPoint arriveeEcran) {
  TZemCustomList& li = *l.ListeInterne();
  QWidget* v = li.viewport();
  const QPoint depart = li.CellRect(0, l.GetFixedRows() + rang - 1).center();
  const Qt::KeyboardModifiers touches = Qt::ControlModifier | Qt::AltModifier;
  const auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons boutons) {
    QMouseEvent e(t, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::LeftButton, boutons, touches);
    QApplication::sendEvent(v, &e);
  };
  envoyer(QEvent::MouseButtonPress, depart, Qt::LeftButton);
  envoyer(QEvent::MouseMove, depart + QPoint(10, 10), Qt::LeftButton);
  envoyer(QEvent::MouseButtonRelease, v->mapFromGlobal(arriveeEcran), Qt::NoButton);
  QApplication::processEvents();
}

// Once a partition is chosen the classes list may drag its rows here: a
// class released over the parts becomes a part of the class shown, in that
// partition, once the user says yes, and nothing happens when it is released
// elsewhere; a part dragged onto the classes list becomes a class again.
TEST_F(AffichageParties, AClassDroppedOnThePartsBecomesAPartAndAPartDraggedOutAClass) {
  auto classes = std::make_shared<ListeClassesVue>();
  classes->Liste.setGeometry(600, 0, 200, 300);
  classes->Liste.show();
  TCompositionAffichage composition;
  composition.GenreListe = 3;
  composition.Liste = classes;
  WinAffichage::InfosListe(3).Liste = classes;
  WinAffichage::DefinirCompositionCourante(&composition);
  struct Garde {
    ~Garde() {
      WinAffichage::DefinirCompositionCourante(nullptr);
      WinAffichage::InfosListe(3).Liste = WinAffichage::InfosListe(3).ListeParDefaut;
    }
  } garde;
  const auto deplacement = [&] { return classes->Liste.GetZemOptions().Contient(AvecDeplacement); };
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t c4C = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinCustomFicheListe::Services.DeposerClasseDansParties);
  const auto deposer = [](std::uint32_t classe, QPoint p) {
    return WinCustomFicheListe::Services.DeposerClasseDansParties(classe, p.x(), p.y());
  };
  const QPoint ailleurs(900, 700);
  Choisir(c6A);
  EXPECT_FALSE(deplacement());
  EXPECT_FALSE(deposer(c4C, Fiche->ListePartitions->mapToGlobal(QPoint(20, 40))));
  Cliquer(*Fiche->ListePartitions, 1);
  ASSERT_EQ(Fiche->Partition(), demi);
  EXPECT_TRUE(deplacement());
  const QPoint surParties = Fiche->ListePartiesDivision->mapToGlobal(Fiche->ListePartiesDivision->rect().center());
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  // Released elsewhere: nothing asked, nothing changed.
  EXPECT_FALSE(deposer(c4C, ailleurs));
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
  EXPECT_TRUE(WinClasse::Unite().Existe(c4C));
  // Over the parts: asked, then a part of 6A in Demi, shown there.
  EXPECT_TRUE(deposer(c4C, surParties));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Désirez-vous transformer cette classe en partie de classe ?");
  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("4C"));
  EXPECT_EQ(Fiche->Partition(), demi);
  ASSERT_EQ(Fiche->Parties().size(), 3u);
  EXPECT_EQ(Fiche->TextePartie(1, 1), "4C");
  const std::uint32_t q = Fiche->Parties()[0];
  EXPECT_EQ(WinPartieDeClasse::Unite().Valeur(q, &TPartieDeClasse::Classe), c6A);
  // The part dragged away from the lists: nothing; onto the classes list:
  // a class again.
  Glisser(*Fiche->ListePartiesDivision, 1, ailleurs);
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_TRUE(WinPartieDeClasse::Unite().Existe(q));
  Glisser(*Fiche->ListePartiesDivision, 1, classes->Liste.mapToGlobal(QPoint(100, 150)));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[1].Texte, "Désirez-vous transformer cette partie en classe ?");
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  EXPECT_EQ(Fiche->Parties(), (std::vector<std::uint32_t>{g1, g2}));
  // The display left: the classes list drags no more.
  Fiche->Sortir();
  EXPECT_FALSE(deplacement());
}

}  // namespace
}  // namespace zem::tests
