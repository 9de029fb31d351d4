#include "features/services/selection/FicLstSelection.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "features/services/selection/LignesLstSelection.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace L = LignesLstSelection;

const Traduction::TTexte Textes[] = {
    {"FicLstSelectionEleves", "Sélection des élèves"},
    {"FicLstSelectionElevesDe", "Élèves de"},
    {"FicLstSelectionSelectionnez", "Sélectionnez les élèves"},
    {"FicLstSelectionValider", "Valider"},
    {"FicLstSelectionAnnuler", "Annuler"},
    {"WinConstNom", "Nom"},
    {"WinConstTri1", "Tri 1"},
    {"WinConstTri2", "Tri 2"},
    {"FiclstSelectionPrenom", "Prénom"},
    {"FiclstSelectionOption1", "Option 1"},
    {"FiclstSelectionOption2", "Option 2"},
    {"FiclstSelectionOption3", "Option 3"},
    {"FiclstSelectionAutreOption", "Autres options"},
};

struct TColonneEleve {
  const char* Nom;
  int Largeur;
  const char* Titre;
};
const TColonneEleve ColonnesEleves[] = {
    {L::ColNom, 150, "WinConstNom"},
    {L::ColPrenom, 150, "FiclstSelectionPrenom"},
    {L::ColOption1, 100, "FiclstSelectionOption1"},
    {L::ColOption2, 100, "FiclstSelectionOption2"},
    {L::ColOption3, 100, "FiclstSelectionOption3"},
    {L::ColAutreOption, 200, "FiclstSelectionAutreOption"},
};

std::vector<std::uint32_t>& Choisis() {
  static std::vector<std::uint32_t> choisis;
  return choisis;
}

constexpr int HauteurBoutons = 34;

}  // namespace

TFicheListeSelection::TFicheListeSelection(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheListeSelection"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  MemoCommentaire = new QLabel(c);
  MemoCommentaire->setObjectName(QStringLiteral("MemoCommentaire"));
  MemoCommentaire->setWordWrap(true);
  MemoCommentaire->hide();
  ListeSelection = new TXeSkinListe(c);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  ListeSelection->SetXeSkinData(Habillage(1));
  ListeSelection->SetFixedCols(0);
  ListeSelection->SetFixedRows(1);
  ListeSelection->SetDefaultRowHeight(17);
  ListeSelection->SetLibelleTri(1, Traduire("WinConstTri1"));
  ListeSelection->SetLibelleTri(2, Traduire("WinConstTri2"));
  ListeSelection->SurSelection = [this](TZemCustomList&) { SurSelection(); };
  ListeSelection->SurTrierColonnes = [this](TXeSkinListe&, int curseurs) { SurTrierColonnes(curseurs); };
  ListeSelection->OnDblClick = [this](TZemCustomList& l) {
    // A double click on a student validates.
    const std::vector<std::size_t> rangs = RangsSelectionnes();
    if (l.NombreLignesSelectionnees() > 0 && !L::ElevesAuxRangs(rangs).empty()) BtnValider->click();
  };
  PanelBouton = new QWidget(c);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  BtnValider = new TXebsSkinButton(PanelBouton);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicLstSelectionValider"));
  BtnValider->setEnabled(false);
  BtnAnnuler = new TXebsSkinButton(PanelBouton);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicLstSelectionAnnuler"));
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] {
    Choisis() = L::ElevesAuxRangs(RangsSelectionnes());
    SetModalResult(mrOk);
  });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TFicheListeSelection::DefinirColonnesEleves(const std::vector<std::string>& colonnes,
                                                int nombreTris) {
  ListeSelection->SupprimerColonnes();
  for (const std::string& nom : colonnes) {
    const auto c = std::find_if(std::begin(ColonnesEleves), std::end(ColonnesEleves),
                                [&nom](const TColonneEleve& e) { return nom == e.Nom; });
    if (c == std::end(ColonnesEleves)) continue;
    const std::string titre = Traduire(c->Titre);
    ListeSelection->AjouterColonne(
        nom, c->Largeur,
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, titre, DT_LEFT);
          cv.Police.setBold(false);
        },
        nullptr,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const std::size_t rang = static_cast<std::size_t>(ligne - l.FixedRows());
          if (rang >= L::NombreLignesAffichees()) return;
          const L::TLigne& e = L::Lignes()[rang];
          TCanevas& cv = l.Canvas();
          if (e.Genre == L::GenreClasse) {
            // A class row: on the skin's second colour, its name alone.
            cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&l), 2);
            cv.CouleurPolice = clBlack;
          }
          cv.Police.setBold(e.Participant);
          cv.EcrireTexteCellule(r, 3, 2, L::TexteCellule(e, nom), DT_LEFT);
          cv.Police.setBold(false);
        },
        TProcEditionColonne(), titre);
  }
  ListeSelection->SetNombreTris(nombreTris);
  if (nombreTris > 0) {
    for (int curseur = 0; curseur < nombreTris && curseur < 2; ++curseur) {
      std::string colonne = L::Reglages().ColonnesTri[curseur];
      if (colonne.empty() || ListeSelection->NumeroColonne(colonne) < 0)
        colonne = colonnes.size() > static_cast<std::size_t>(curseur) ? colonnes[curseur] : "";
      if (!colonne.empty()) ListeSelection->SetColonneTri(curseur + 1, colonne);
    }
  }
  ListeSelection->SetZemOptions(TZemOptions{AvecMultiSelec});
}

void TFicheListeSelection::Actualiser() {
  remplissage_ = true;
  ListeSelection->ViderSelection();
  ListeSelection->InitialiserLignes(static_cast<int>(L::NombreLignesAffichees()), 1, 1);
  ListeSelection->Invalider();
  remplissage_ = false;
  BtnValider->setEnabled(false);
}

std::vector<std::size_t> TFicheListeSelection::RangsSelectionnes() const {
  std::vector<std::size_t> rangs;
  for (int i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i) {
    const int ligne = ListeSelection->LigneSelectionnee(i);
    if (ligne >= 1) rangs.push_back(static_cast<std::size_t>(ligne - 1));
  }
  return rangs;
}

void TFicheListeSelection::SurSelection() {
  if (remplissage_) return;
  const std::vector<std::size_t> rangs = RangsSelectionnes();
  // A class row is not chosen: its students are shown or hidden.
  for (const std::size_t r : rangs) {
    if (r < L::Lignes().size() && L::Lignes()[r].Genre == L::GenreClasse) {
      L::BasculerClasse(r);
      Actualiser();
      return;
    }
  }
  BtnValider->setEnabled(!L::ElevesAuxRangs(rangs).empty());
}

void TFicheListeSelection::ChoisirRang(std::size_t rang, bool ajouter) {
  if (!ajouter) ListeSelection->ViderSelection();
  ListeSelection->SelectionnerLigne(static_cast<int>(rang) + 1);
  SurSelection();
}

void TFicheListeSelection::SurTrierColonnes(int curseurs) {
  if (curseurs & 2) L::Reglages().ColonnesTri[0] = ListeSelection->GetColonneTri(1);
  if (curseurs & 4) L::Reglages().ColonnesTri[1] = ListeSelection->GetColonneTri(2);
  // The students chosen stay chosen.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> choisis;
  for (const std::size_t r : RangsSelectionnes())
    if (r < L::Lignes().size()) choisis.emplace_back(L::Lignes()[r].Genre, L::Lignes()[r].Numero);
  L::Trier();
  Actualiser();
  remplissage_ = true;
  for (std::size_t i = 0; i < L::NombreLignesAffichees(); ++i)
    if (std::find(choisis.begin(), choisis.end(),
                  std::pair{L::Lignes()[i].Genre, L::Lignes()[i].Numero}) != choisis.end())
      ListeSelection->SelectionnerLigne(static_cast<int>(i) + 1);
  remplissage_ = false;
  ListeSelection->Invalider();
  SurSelection();
}

void TFicheListeSelection::keyPressEvent(QKeyEvent* e) {
  // Return with a selection goes to Valider.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && BtnValider->isEnabled()) {
    BtnValider->setFocus();
    return;
  }
  TXeSkinFormArrondie::keyPressEvent(e);
}

void TFicheListeSelection::Disposer(QPoint point) {
  const int n = std::clamp(static_cast<int>(L::NombreLignesAffichees()), 5, 10);
  const int hauteurLigne = ListeSelection->GetDefaultRowHeight() + 1;
  int hauteurListe = (1 + n) * hauteurLigne + 4 + TXeSkinListe::HauteurBandeTris;
  const int largeur = std::max(ListeSelection->LargeurNecessaire(), 160);
  int y = 0;
  if (!MemoCommentaire->text().isEmpty()) {
    MemoCommentaire->setGeometry(4, 2, largeur - 8, MemoCommentaire->heightForWidth(largeur - 8) + 5);
    MemoCommentaire->show();
    y = MemoCommentaire->height() + 4;
  }
  const int hauteur = std::max(y + hauteurListe + HauteurBoutons, 300);
  hauteurListe = hauteur - y - HauteurBoutons;
  ListeSelection->setGeometry(0, y, largeur, hauteurListe);
  PanelBouton->setGeometry(0, hauteur - HauteurBoutons, largeur, HauteurBoutons);
  BtnValider->setGeometry(largeur - 95, 5, 90, 24);
  BtnAnnuler->setGeometry(largeur - 190, 5, 90, 24);
  SetClientSize(largeur, hauteur);
  move(point);
}

namespace FicLstSelection {

int AfficherListeSelection(QPoint point, const std::string& titre,
                           const std::function<void()>& actionParDefaut, bool toujours,
                           const TRemplissage& remplir, const std::string& commentaire) {
  Choisis().clear();
  TFicheListeSelection fiche(FenetreDeRattachement());
  fiche.SetCaption(titre);
  if (remplir) remplir(fiche);
  fiche.MemoCommentaire->setText(VersQString(commentaire));
  if (L::NombreLignesAffichees() == 0 && !toujours) {
    if (actionParDefaut) actionParDefaut();
    return mrCancel;
  }
  fiche.Actualiser();
  fiche.Disposer(point);
  const int resultat = fiche.ShowModal();
  if (resultat != mrOk) Choisis().clear();
  return resultat == mrOk ? mrOk : mrCancel;
}

void RemplirChoixElevesOptions(TFicheListeSelection& fiche) {
  fiche.SetCaption(Traduire("FicLstSelectionEleves"));
  fiche.DefinirColonnesEleves({L::ColNom, L::ColPrenom, L::ColOption1, L::ColOption2,
                               L::ColOption3, L::ColAutreOption},
                              2);
  L::RemplirElevesEtOptions(WinAffichage::GroupeDeTravailCourant == 7, 0);
}

void RemplirChoixElevesDeLaClasse(TFicheListeSelection& fiche) {
  L::Vider();
  if (GenreRessourceEleves != 2) return;
  std::string titre = Traduire("FicLstSelectionElevesDe");
  titre += ' ';
  if (WinClasse::Unite().Handle() && WinClasse::Unite().Existe(ClasseConcernee))
    titre += WinClasse::Unite().Vue()[ClasseConcernee].Nom.str();
  fiche.SetCaption(titre);
  fiche.DefinirColonnesEleves({L::ColNom, L::ColPrenom}, 1);
  L::RemplirElevesDeLaClasse(ClasseConcernee);
}

std::vector<std::uint32_t> RecupererSelection() { return Choisis(); }

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Choisis().clear();
}

void Finaliser() {
  L::Vider();
  Choisis().clear();
}

}  // namespace FicLstSelection
}  // namespace zem
