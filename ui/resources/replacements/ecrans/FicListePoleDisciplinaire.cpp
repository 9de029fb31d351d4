/*
 * Keeps the list of disciplinary poles and their coordinators, with creation, renaming, sorting
 * and deletion, and provides the tick-box pop-up of teachers that the planning form also uses. The
 * rows belong to a shared list in WinAffPoleDisciplinaire, which Actualiser rebuilds; the control
 * works by row number and looks each pole up as it draws. A selected row is published as the
 * shared selected pole, and a change there refreshes the planning. Afficher sets the columns and
 * fills the rows, and Masquer destroys them, so rows exist only between the two.
 */
#include "ui/resources/replacements/ecrans/FicListePoleDisciplinaire.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace AP = WinAffPoleDisciplinaire;
namespace PD = WinPoleDisciplinaire;
using Traduction::Traduire;

const Traduction::TTexte TextesPoles[] = {
    {"FicListePoleDisciplinaireTitre", "Pôles"},
    {"FicListePoleDisciplinaireCoordinateurPoleDisciplinaire",
     "Pôles disciplinaires et coordinateurs"},
    {"FicListePoleDisciplinairePole", "Pôle"},
    {"FicListePoleDisciplinaireCoordinateur", "Coordinateur"},
    {"FicListePoleNouveauCourt", "Nouveau"},
    {"FicListePoleNouveauLong", "Créer un pôle"},
    {"FicListePoleDisciplinaireAucun", "Aucun"},
    {"FicListePoleDisciplinaireVoulezVousSupprimer", "Voulez-vous supprimer le pôle « %s » ?"},
    {"FicAlignementProfesseurs", "Coordinateur du pôle"},
    {"FicAlignementAnnuler", "Annuler"},
    {"FicAffectationProfesseurNom", "Professeur"},
};

// The planning shown again once no entry is open (a refresh ends an entry).
void ActualiserPlanningPlusTard(QObject* contexte) {
  // A zero delay runs the refresh after the current event, once the click or key has been fully
  // handled. If an entry is open by then, the refresh is dropped, not put off again; if the
  // context object is destroyed first, it never runs.
  QTimer::singleShot(0, contexte, [] {
    if (!Saisies::ChampSimpleOuvert()) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  });
}

std::uint8_t ColonneTri() {
  // The sort is kept in shared state; any value other than the coordinator column falls back to
  // the label, so the list always has a valid order.
  const std::uint8_t c = WinTri::Etat().Poles[0];
  return c == AP::ColonneCoordinateur ? AP::ColonneCoordinateur : AP::ColonneLibelle;
}

}  // namespace

namespace FicListePoleDisciplinaire {

// The selection pop-up's column of teachers: a tick box before the selected
// rows, "Aucun" for the default teacher.
void ColonneProfesseurs(TFicheSelection& f, const std::string& texteTitre,
                        const std::string& texteAucun) {
  TXeSkinListe& liste = *f.ListeSelection;
  // The pop-up is prepared anew for each use, so columns left by an earlier call have to go first.
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", 200,
      [texteTitre](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (ligne != 0) return;
        l.Canvas().Police.setBold(true);
        l.Canvas().EcrireTexteCellule(r, 3, 2, texteTitre, DT_CENTER);
      },
      nullptr,
      [&f, texteAucun](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // The row number is used unchanged to find the entry; a row without one, such as an empty
        // row at the bottom, is left undrawn.
        const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
        if (!li) return;
        TCanevas& c = l.Canvas();
        c.RemplirRect(r);
        // The box is centred in height: in a row 16 high it starts (16 - 11) / 2 = 2 below the
        // top. It ends 15 from the left, clear of the text, which starts at 20.
        const QRect boite(r.left() + 4, r.top() + (r.height() - 11) / 2, 11, 11);
        c.CouleurPinceau = clWhite;
        c.PinceauVide = false;
        c.RemplirRect(boite);
        c.CouleurCrayon = clBlack;
        c.Rectangle(boite);
        if (FicSelec::RessourceChoisie(*li)) {
          // The tick is two strokes, relative to the box from (2, 5) down to (4, 8), then up to
          // (8, 2).
          c.Ligne(QPoint(boite.left() + 2, boite.top() + 5), QPoint(boite.left() + 4, boite.bottom() - 2));
          c.Ligne(QPoint(boite.left() + 4, boite.bottom() - 2), QPoint(boite.right() - 2, boite.top() + 2));
        }
        const QRect texte = r.adjusted(20, 0, 0, 0);
        // The default teacher stands for no choice, so the given text is centred in place of a
        // name.
        if (li->Numero == WinProfesseur::NumeroProfesseurParDefaut())
          c.EcrireTexteCelluleSansFond(texte, 3, 2, texteAucun, DT_CENTER);
        else
          c.EcrireTexteCelluleSansFond(texte, 3, 2, WinProfesseur::LibelleProfesseur(li->Numero, 2),
                                       DT_LEFT);
      },
      nullptr, "");
}

// The pop-up beside a third of the screen's width and two thirds of its
// height, a click ticking its teacher alone or flipping its tick; the ticked
// teachers (the fill ticks those of the pole), or false when cancelled.
bool ChoisirProfesseurs(TFicheSelection& f, bool unSeul, std::vector<std::uint32_t>& professeurs) {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  // Without a primary screen a size of 1024 x 768 is assumed, which puts the pop-up at 341, 512.
  const QRect g = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
  const QRect rect(g.width() / 3, g.height() * 2 / 3, 110, 300);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SetZemOptions(TZemOptions{});
  // Set at each call, since the same pop-up serves both the single choice of a coordinator and the
  // multiple choice of members.
  liste.OnClick = unSeul ? &FicSelec::ChoisirSeuleRessource : &FicSelec::BasculerRessourceChoisie;
  const auto n = f.Selection().NombreLignesListe();
  // Any result but 1 counts as cancelled, and the caller's list is then left untouched.
  if (f.Afficher(rect, static_cast<int>(n)) != 1) return false;
  professeurs.clear();
  // Rows are numbered from 1, so the last one, n, is included; the teachers come out in the order
  // of the rows.
  for (std::uint32_t i = 1; i <= n; ++i)
    if (const auto li = f.Selection().LigneDe(i); li && FicSelec::RessourceChoisie(*li))
      professeurs.push_back(li->Numero);
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesPoles);
  // Registered under the same three keys as the planning form, which pairs this list with that
  // display.
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "PROF", "POLE",
      {"TFicheListePoleDisciplinaire", [] { return std::make_shared<TFicheListePoleDisciplinaire>(); }});
}

}  // namespace FicListePoleDisciplinaire

TFicheListePoleDisciplinaire::TFicheListePoleDisciplinaire(QWidget* parent)
    : TCustomFicheListe(parent) {
  setObjectName(QStringLiteral("FicheListePoleDisciplinaire"));
  // This panel, not the window itself, is what gets shown: Afficher moves it into the host and
  // Masquer takes it back.
  PanelFenetrePoleDisciplinaire = new QWidget(this);
  PanelFenetrePoleDisciplinaire->setObjectName(QStringLiteral("PanelFenetrePoleDisciplinaire"));
  PanelTitrePoleDisciplinaire = new TXeSkinPanelTitre(PanelFenetrePoleDisciplinaire);
  PanelTitrePoleDisciplinaire->setObjectName(QStringLiteral("PanelTitrePoleDisciplinaire"));
  PanelTitrePoleDisciplinaire->SetTypeTitre(TT_Principal);
  PanelTitrePoleDisciplinaire->SetBoutonFermer(false);
  PanelListePoleDisciplinaire = new QWidget(PanelFenetrePoleDisciplinaire);
  PanelListePoleDisciplinaire->setObjectName(QStringLiteral("PanelListePoleDisciplinaire"));
  ListePoleDisciplinaire = new TXeSkinListe(PanelListePoleDisciplinaire);
  ListePoleDisciplinaire->setObjectName(QStringLiteral("ListePoleDisciplinaire"));
  ListePoleDisciplinaire->SetXeSkinData(Habillage(1));
  TitreCourt = Traduire("FicListePoleDisciplinaireTitre");
  TitreLong = Traduire("FicListePoleDisciplinaireCoordinateurPoleDisciplinaire");
  PreparerListeRessources(*ListePoleDisciplinaire, Traduire("FicListePoleNouveauCourt"),
                          Traduire("FicListePoleNouveauLong"), "");
  ListePoleDisciplinaire->SetAvecBoutonCle(false);
  ListePoleDisciplinaire->SetDefaultRowHeight(16);
  TZemOptions zem = ListePoleDisciplinaire->GetZemOptions();
  // With a single selection there is at most one current pole, which is why PublierSelectionPoles
  // reads only the first selected row.
  zem.Exclure(AvecMultiSelec);
  ListePoleDisciplinaire->SetZemOptions(zem);
  ListePoleDisciplinaire->SurSelection = [this](TZemCustomList&) {
    // While a cell is being edited the published pole stays as it is, so moving the selection
    // cannot refresh the planning under the entry.
    if (!ListePoleDisciplinaire->ListeInterne()->EditionEnCours()) PublierSelectionPoles();
  };
  ListePoleDisciplinaire->SurSuppression = [this](TZemCustomList&) {
    if (SuppressionDemandee(*ListePoleDisciplinaire)) SurSuppression();
  };
  ListePoleDisciplinaire->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    // The chosen column is stored first, because Actualiser reads the order back through
    // ColonneTri when it rebuilds the rows.
    const std::string nom = l.GetColonneTri(1);
    WinTri::Etat().Poles[0] =
        nom == "ColPoleCoordinateur" ? AP::ColonneCoordinateur : AP::ColonneLibelle;
    Actualiser(0);
  };
  ListePoleDisciplinaire->SurContinuerEdition = [](TZemCustomList&, TListCoord cellule,
                                                   TypeToucheDeValidation touche,
                                                   TListCoord& suivant) {
    vclliste::ContinuerEditionParDefaut(cellule, touche, suivant);
  };
  PanelFenetrePoleDisciplinaire->hide();
}

void TFicheListePoleDisciplinaire::DefinirColonnes() {
  TXeSkinListe& l = *ListePoleDisciplinaire;
  l.SupprimerColonnes();
  // Returns a drawing function that carries its own copy of the text, translated once here and not
  // at each repaint.
  const auto titre = [](const char* cle) {
    const std::string texte = Traduire(cle);
    return [texte](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
      TCanevas& c = liste.Canvas();
      c.Police.setBold(true);
      c.EcrireTexteCellule(r, 3, 2, texte, DT_CENTER);
    };
  };
  const auto creation = [](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
    // In consultation no pole can be created, so the creation row stays blank.
    if (WinFichier::EnConsultation()) return;
    TCanevas& c = liste.Canvas();
    c.Police.setBold(true);
    c.CouleurPolice = 0x800000;  // navy
    c.EcrireTexteCellule(r, 3, 2, Traduire("FicListePoleNouveauCourt"), DT_LEFT);
  };
  l.AjouterColonne(
      "ColPoleLibelle", 120, titre("FicListePoleDisciplinairePole"), creation,
      [](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        const TLignePole* p = AP::Ligne(static_cast<std::size_t>(ligne - liste.FixedRows() + 1));
        if (p) liste.Canvas().EcrireTexteCellule(r, 3, 2, AP::LibellePole(p->Pole), DT_LEFT);
      },
      EditionLibelle(), "");
  l.AjouterColonne(
      "ColPoleCoordinateur", 110, titre("FicListePoleDisciplinaireCoordinateur"), nullptr,
      [](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        const TLignePole* p = AP::Ligne(static_cast<std::size_t>(ligne - liste.FixedRows() + 1));
        if (!p) return;
        // Coordinator 0 means none and gives an empty cell without asking for a name.
        const std::uint32_t c = PD::Unite().Valeur(p->Pole, &TPoleDisciplinaire::Coordinateur);
        liste.Canvas().EcrireTexteCellule(
            r, 3, 2, c != 0 ? WinProfesseur::NomProfesseur(c) : std::string(), DT_LEFT);
      },
      EditionCoordinateur(), "");
  l.SetOrdreSaisie(1, 1);
  l.SetNombreTris(1);
  // Tells the control which column is sorted, so that it agrees with the order Actualiser uses for
  // the rows.
  l.SetColonneTri(1, ColonneTri() == AP::ColonneCoordinateur ? "ColPoleCoordinateur"
                                                              : "ColPoleLibelle");
}

TProcEditionColonne TFicheListePoleDisciplinaire::EditionLibelle() {
  return [this](TZemCustomList& l, int col, int ligne, bool& continuer,
                TypeToucheDeValidation& touche) {
    // Set before the first return, so that every way out, including a refusal or a cancelled
    // entry, stops the entry from moving on to another cell.
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    // The last fixed row is the creation row: with two fixed rows it is row 1, while rows from 2
    // on are existing poles.
    const bool creation = ligne == l.FixedRows() - 1;
    const TLignePole* p =
        creation ? nullptr : AP::Ligne(static_cast<std::size_t>(ligne - l.FixedRows() + 1));
    // After this test p is null only for a creation, so the two uses of p->Pole below are always
    // on a real row.
    if (!creation && !p) return;
    std::string texte = creation ? std::string() : AP::LibellePole(p->Pole);
    // A false result means the entry was given up: nothing is written and the list is not rebuilt.
    if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 30, true, true, nullptr,
                                          touche, texte))
      return;
    const bool fait = creation ? AP::CreerPole(texte) : AP::ModifierLibellePole(p->Pole, texte);
    // A refused label does not end the function: the list is still rebuilt below, and the cell
    // shows the stored label again.
    if (!fait) {
      QApplication::beep();
      VclDialogue::AfficherMessage(true, Traduire("FicRessoProfesseurDejaDansListe"), {},
                                   gmInformation, BoutonsDeValeur(1u << mdbOk));
    }
    // One label at a time: the row moves to its place in the sorted list.
    continuer = false;
    Actualiser(0);
    // Put off because this runs from within the cell's entry, which a direct refresh would end.
    ActualiserPlanningPlusTard(this);
  };
}

TProcEditionColonne TFicheListePoleDisciplinaire::EditionCoordinateur() {
  return [this](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    // Fixed rows are left out, the creation row among them: a pole gets its coordinator only once
    // it exists.
    if (WinFichier::EnConsultation() || ligne < l.FixedRows()) return;
    const TLignePole* p = AP::Ligne(static_cast<std::size_t>(ligne - l.FixedRows() + 1));
    if (!p) return;
    // The number is copied out, so the row pointer is no longer needed once the pop-up has run.
    const std::uint32_t pole = p->Pole;
    // Published here directly, without waiting for the selection callback. The pole therefore
    // stays selected even if the pop-up is cancelled.
    PD::PoleDisciplinaireSelectionne = pole;
    TFicheSelection& f = FicSelec::Fiche();
    {
      // Preparer is called with the unit standing on this pole; the guard's block closes before
      // the pop-up is shown.
      TGardePosition garde(PD::Unite());
      PD::Unite().AllerA(pole);
      f.Preparer(WinSelec::ChefPole, 0, true, false, false);
    }
    f.SetCaption(Traduire("FicAlignementProfesseurs"));
    if (f.BoutonAnnuler) f.BoutonAnnuler->SetCaption(Traduire("FicAlignementAnnuler"));
    FicListePoleDisciplinaire::ColonneProfesseurs(f, Traduire("FicAffectationProfesseurNom"),
                                                  Traduire("FicListePoleDisciplinaireAucun"));
    std::vector<std::uint32_t> choisis;
    if (!FicListePoleDisciplinaire::ChoisirProfesseurs(f, true, choisis)) return;
    // The pop-up allows a single tick, so the first teacher is the only one; with none ticked, 0
    // removes the coordinator.
    AP::ChoisirCoordinateur(pole, choisis.empty() ? 0 : choisis.front());
    Actualiser(0);
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  };
}

void TFicheListePoleDisciplinaire::Afficher(QWidget* parent, std::uint16_t options) {
  WinAffichage::TypeListeAffichee = 1;
  // Read again at each display, since the form object can be shown more than once and the file's
  // mode may differ.
  ListePoleDisciplinaire->SetEditable(!WinFichier::EnConsultation());
  PanelFenetrePoleDisciplinaire->hide();
  // The columns come before the rows so that Actualiser fills a list already set up for the
  // current sort.
  DefinirColonnes();
  Actualiser(0);
  // Qt hides a widget when its parent changes, so the show below has to come after this line.
  PanelFenetrePoleDisciplinaire->setParent(parent);
  PanelTitrePoleDisciplinaire->SetCaption(RecupereTitre(options));
  PanelFenetrePoleDisciplinaire->show();
}

void TFicheListePoleDisciplinaire::Redimensionner(TypeTailleAffichage&, TRectAffichage& rect) {
  // The list takes at most 260 of the width offered. The rectangle belongs to the caller, which
  // thus learns the width really used: 400 becomes 260, while 200 stays 200.
  rect.Right = rect.Left + std::min(rect.Largeur(), 260);
  PanelFenetrePoleDisciplinaire->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetrePoleDisciplinairePreResize();
}

void TFicheListePoleDisciplinaire::PanelFenetrePoleDisciplinairePreResize() {
  DisposerPanneaux(*PanelFenetrePoleDisciplinaire, *PanelTitrePoleDisciplinaire,
                   *PanelListePoleDisciplinaire, *ListePoleDisciplinaire, 5);
}

void TFicheListePoleDisciplinaire::Actualiser(std::uint8_t) {
  // Holds back PublierSelectionPoles while the rows change. Otherwise clearing the selection could
  // publish pole 0, and the lookup a few lines below would have lost the pole to select again.
  publication_ = true;
  AP::ConstruireListePoles(ColonneTri());
  ListePoleDisciplinaire->InitialiserLignes(static_cast<int>(AP::NombreLignes()), 2);
  ListePoleDisciplinaire->ViderSelection();
  if (const std::size_t ligne = AP::LigneDuPole(PD::PoleDisciplinaireSelectionne))
    ListePoleDisciplinaire->SelectionnerLigne(static_cast<int>(ligne));
  ListePoleDisciplinaire->Invalider();
  publication_ = false;
}

void TFicheListePoleDisciplinaire::Masquer() {
  // The rows are gone from here on, so the list must pass through Afficher again before it is
  // used.
  AP::DetruireListePoles();
  PanelFenetrePoleDisciplinaire->hide();
  // Taken back from the host, which would otherwise delete the panel along with its own children.
  PanelFenetrePoleDisciplinaire->setParent(this);
}

void TFicheListePoleDisciplinaire::PublierSelectionPoles() {
  if (publication_) return;
  // No selected row, or a row without a pole, publishes 0, for which the planning hides itself.
  const TLignePole* p = ListePoleDisciplinaire->NombreLignesSelectionnees() > 0
                            ? AP::Ligne(static_cast<std::size_t>(ListePoleDisciplinaire->LigneSelectionnee(1)))
                            : nullptr;
  const std::uint32_t avant = PD::PoleDisciplinaireSelectionne;
  PD::PoleDisciplinaireSelectionne = p ? p->Pole : 0;
  TypeInfosListe& infos = WinAffichage::InfosListe(FicListePoleDisciplinaire::GenreListePoles);
  // The stored selection is brought up to date even when the pole has not changed.
  RecupereSelection(infos.Selection);
  // Only a change of pole refreshes the planning (a refresh would end an
  // entry that the click opens).
  if (PD::PoleDisciplinaireSelectionne != avant) ActualiserPlanningPlusTard(this);
}

void TFicheListePoleDisciplinaire::SurSuppression() {
  const std::uint32_t pole = PD::PoleDisciplinaireSelectionne;
  // Deletion acts on the published pole, not on a row number, and does nothing in consultation or
  // when no pole is selected.
  if (WinFichier::EnConsultation() || pole == 0) return;
  const std::string texte =
      Format(Traduire("FicListePoleDisciplinaireVoulezVousSupprimer"), AP::LibellePole(pole));
  // Only an explicit yes deletes; closing the question in any other way changes nothing.
  if (VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  AP::SupprimerPole(pole);
  // The list is rebuilt before the general refresh. Actualiser publishes nothing itself, and the
  // planning checks on its own that the pole still exists.
  Actualiser(0);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

void TFicheListePoleDisciplinaire::RecupereSelection(TListeNumeros& liste) {
  // The caller's list is emptied first, then filled in sorted order whatever the order on screen,
  // as the sorted search in AppliquerSelection requires.
  Traces::ViderListe(liste);
  for (int i = 1; i <= ListePoleDisciplinaire->NombreLignesSelectionnees(); ++i)
    if (const TLignePole* p =
            AP::Ligne(static_cast<std::size_t>(ListePoleDisciplinaire->LigneSelectionnee(i))))
      Traces::InsererTrie(p->Pole, liste);
}

void TFicheListePoleDisciplinaire::AppliquerSelection(const TListeNumeros& liste) {
  ListePoleDisciplinaire->ViderSelection();
  for (std::size_t i = 1; i <= AP::NombreLignes(); ++i) {
    std::uint32_t position = 0;
    // The search also reports a position, which is not needed here. Numbers in the list that match
    // no row are passed over.
    if (Traces::ChercherTrie(AP::Ligne(i)->Pole, liste, position))
      ListePoleDisciplinaire->SelectionnerLigne(static_cast<int>(i));
  }
  ListePoleDisciplinaire->Invalider();
}

bool TFicheListePoleDisciplinaire::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                                     std::uint32_t& genre,
                                                     std::uint32_t& numeroElement,
                                                     std::uint32_t& genreElement) {
  genre = genreElement = 0;
  // The element and its resource are the same pole here. An unknown pole gives 0 in both and a
  // false result, and both kinds are always 0.
  numero = numeroElement = PD::ExistePoleDisciplinaire(element) ? element : 0;
  return numero != 0;
}

void TFicheListePoleDisciplinaire::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                                     std::int32_t& selectionnes) {
  // Total and displayed are the same number, as this list has no filter that hides poles.
  total = affiches = static_cast<std::int32_t>(AP::NombreLignes());
  selectionnes = ListePoleDisciplinaire->NombreLignesSelectionnees();
}

}  // namespace zem
