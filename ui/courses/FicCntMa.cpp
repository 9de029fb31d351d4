#include "ui/courses/FicCntMa.h"

#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/courses/FicSaisieRapideContrainte.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicCntMa {

// The choosers the display falls back on when no other is installed.
std::vector<std::uint32_t> ChoisirMatieresParMenu();

const Traduction::TTexte Textes[] = {
    {"FicCntMaTitre", "Contraintes entre matières"},
    {"FicCntMaMatiereB", "Matières B"},
    {"FicCntMaLieeeALaMatiere", "liées à la matière A"},
    {"FicCntMaAjouterCourt", "Ajouter"},
    {"FicCntMaAjouterLong", "Ajouter des matières B"},
    {"FicCntMaChoisirMatiereA", "Sélectionnez une seule matière A dans la liste des matières."},
    {"FicCntMaChoisirMatiereB", "Choisissez une matière B."},
    {"FicCntMaCode", "Code"},
    {"FicCntMaMatiere", "Matières"},
    {"FicCntMaLibelle", "Libellé"},
    {"FicCntMaToutesLesClasses", "à toutes les classes"},
    {"FicCntMaClassesSelectionnees", "aux classes sélectionnées"},
    {"FicCntMatHint1", "Couleur de la matière"},
    {"FicCntMatHint2", "Code de la matière"},
    {"FicCntMatHint3", "Libellé de la matière"},
    {"WinMatieVVSupprimerContraintesSelectionnees",
     "Supprimer toutes les contraintes entre ces deux matières ?"},
    {"FicContrainteMatiereClasseIC", "Contraintes par classe"},
    {"FicContrainteMatiereClasseClasse", "Classe"},
    {"FicContrainteMatiereClasseDemiJ", "½ J"},
    {"FicContrainteMatiereClasseJ", "J"},
    {"FicContrainteMatiereClasse2J", "2 J"},
    {"FicContrainteMatiereClasse12", "A>B"},
    {"FicContrainteMatiereClasse21", "B>A"},
    {"FicContrainteMatiereClasseMaxDemiJ", "Max ½ J"},
    {"FicContrainteMatiereClasseMaxJ", "Max J"},
    {"FicContrainteMatiereClasseAucun", "Aucun"},
    {"FicContrainteMatiereClasseBoutonAnnuler", "Annuler"},
    {"FicContrainteMatiereClasseMaxHeures", "Maximum d'heures"},
    {"FicContrainteMatiereClasseCntMemeDemiJournee1", "Pas dans la même demi-journée"},
    {"FicContrainteMatiereClasseCntMemeJournee1", "Pas le même jour"},
    {"FicContrainteMatiereClasseCntDeuxJours1", "Pas à moins de deux jours"},
    {"FicContrainteMatiereClasseCntSuccessionInterdite1", "Succession interdite"},
    {"FicContrainteMatiereClasseMaxHoraireDemiJournee1", "Maximum d'heures par demi-journée"},
    {"FicContrainteMatiereClasseMaxHoraireJournee1", "Maximum d'heures par jour"},
};

}  // namespace FicCntMa

using Traduction::Traduire;
namespace CM = WinCntMatiere;

namespace {

// The subjects list's selection (list kind 1).
std::uint32_t MatiereSelectionnee() {
  const TypeInfosListe& infos = WinAffichage::InfosListe(1);
  return infos.Selection.Nombre == 1 ? infos.Selection.Valeur(1) : 0;
}

TXeSkinListe* ListeDesMatieres() {
  auto* f = dynamic_cast<TCustomFicheListe*>(WinAffichage::InfosListe(1).Liste.get());
  return f ? f->RecupereListe() : nullptr;
}

void MultiSelectionMatieres(bool oui) {
  if (TXeSkinListe* l = ListeDesMatieres()) {
    TZemOptions o = l->GetZemOptions();
    if (oui)
      o.Inclure(AvecMultiSelec);
    else
      o.Exclure(AvecMultiSelec);
    l->SetZemOptions(o);
  }
}

using DessinsContraintes::Consultation;
using DessinsContraintes::DessinerImageCentree;
using DessinsContraintes::Ecrire;

const char* const TitresColonnes[CM::NombreColonnes] = {
    "FicContrainteMatiereClasseDemiJ", "FicContrainteMatiereClasseJ",
    "FicContrainteMatiereClasse2J",    "FicContrainteMatiereClasse12",
    "FicContrainteMatiereClasse21",    "FicContrainteMatiereClasseMaxDemiJ",
    "FicContrainteMatiereClasseMaxJ"};
const char* const BullesColonnes[CM::NombreColonnes] = {
    "FicContrainteMatiereClasseCntMemeDemiJournee1",
    "FicContrainteMatiereClasseCntMemeJournee1",
    "FicContrainteMatiereClasseCntDeuxJours1",
    "FicContrainteMatiereClasseCntSuccessionInterdite1",
    "FicContrainteMatiereClasseCntSuccessionInterdite1",
    "FicContrainteMatiereClasseMaxHoraireDemiJournee1",
    "FicContrainteMatiereClasseMaxHoraireJournee1"};

}  // namespace

TFicheContraintesMatiere::TFicheContraintesMatiere(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheContraintesMatiere"));
  setWindowTitle(VersQString(Traduire("FicCntMaTitre")));
  RemplacerInstance(FicCntMa::FicheContraintesMatiere);
  Construire();
  DefinirPanneauPrincipal(PanelContraintesMatiere);
  resize(900, 500);
}

TFicheContraintesMatiere::~TFicheContraintesMatiere() {
  if (FicCntMa::FicheContraintesMatiere == this) FicCntMa::FicheContraintesMatiere = nullptr;
}

void TFicheContraintesMatiere::Construire() {
  PanelContraintesMatiere = new QWidget(this);
  PanelContraintesMatiere->setObjectName(QStringLiteral("PanelContraintesMatiere"));
  PanelMessage = new QLabel(PanelContraintesMatiere);
  PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  PanelMessage->setAlignment(Qt::AlignCenter);
  PanelMessage->setWordWrap(true);
  PanelMessage->setText(VersQString(Traduire("FicCntMaChoisirMatiereA")));
  PanelFenetreContraintesMatiere = new QWidget(PanelContraintesMatiere);
  PanelFenetreContraintesMatiere->setObjectName(QStringLiteral("PanelFenetreContraintesMatiere"));
  TitreListeContraintesMatiere = new TXeSkinPanelTitre(PanelFenetreContraintesMatiere);
  TitreListeContraintesMatiere->setObjectName(QStringLiteral("TitreListeContraintesMatiere"));
  TitreListeContraintesMatiere->SetTypeTitre(TT_Principal);
  TitreListeContraintesMatiere->SetBoutonFermer(false);
  TitreListeContraintesMatiere->SetCaption(Traduire("FicCntMaMatiereB"));
  SousTitreListeCntMatiere = new QLabel(PanelFenetreContraintesMatiere);
  SousTitreListeCntMatiere->setObjectName(QStringLiteral("SousTitreListeCntMatiere"));
  SousTitreListeCntMatiere->setText(VersQString(Traduire("FicCntMaLieeeALaMatiere")));
  SousTitreListeCntMatiere->setAlignment(Qt::AlignCenter);

  const bool consultation = Consultation();
  auto* l = DessinsContraintes::CreerListe(PanelFenetreContraintesMatiere,
                                           {.Nom = "ListeContraintesMatiere",
                                            .Creation = true,
                                            .CreationCourt = Traduire("FicCntMaAjouterCourt"),
                                            .CreationLong = Traduire("FicCntMaAjouterLong"),
                                            .LignesFixes = consultation ? 1 : 2});
  ListeContraintesMatiere = l;
  const auto matiereDe = [this](TZemCustomList& li, int ligne) -> std::uint32_t {
    const int rang = ligne - li.FixedRows();
    return rang >= 0 && static_cast<std::size_t>(rang) < matieresB_.size()
               ? matieresB_[static_cast<std::size_t>(rang)]
               : 0;
  };
  const auto titre = [](const char* cle) -> TProcDessinColonne {
    return [cle](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
      if (r == 0 && *cle) Ecrire(li, rect, Traduire(cle), DT_LEFT, true);
    };
  };
  const auto fond = [consultation](TZemCustomList& li, int ligne) {
    if ((ligne & 1) == 0 && !consultation && !li.EstSelectionnee(ligne - li.FixedRows() + 1))
      li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
  };
  l->AjouterColonne(
      "1", 30, titre(""), nullptr,
      [matiereDe](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const std::uint32_t m = matiereDe(li, ligne)) {
          li.Canvas().CouleurPinceau =
              static_cast<TColor>(WinMatiere::Unite().Valeur(m, &TMatiere::CouleurMatiere));
          li.Canvas().RemplirRect(r);
        }
      },
      nullptr, Traduire("FicCntMatHint1"));
  l->AjouterColonne(
      "2", 96, titre("FicCntMaCode"), nullptr,
      [matiereDe, fond](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const std::uint32_t m = matiereDe(li, ligne)) {
          fond(li, ligne);
          Ecrire(li, r, std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Code)), DT_LEFT);
        }
      },
      nullptr, Traduire("FicCntMatHint2"));
  l->AjouterColonne(
      "3", 140, titre("FicCntMaLibelle"), nullptr,
      [matiereDe, fond](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const std::uint32_t m = matiereDe(li, ligne)) {
          fond(li, ligne);
          Ecrire(li, r, std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Libelle)), DT_LEFT);
        }
      },
      consultation ? TProcEditionColonne()
                   : TProcEditionColonne([this](TZemCustomList& li, int, int ligne, bool& continuer,
                                                TypeToucheDeValidation&) {
                       continuer = false;
                       if (ligne != li.FixedRows() - 1) return;
                       AjouterMatieresB(FicCntMa::Services.ChoisirMatieres
                                            ? FicCntMa::Services.ChoisirMatieres(
                                                  {.Titre = Traduire("FicCntMaMatiere"),
                                                   .TexteAnnuler = {},
                                                   .LargeurLibelle = 200,
                                                   .Plusieurs = true})
                                            : FicCntMa::ChoisirMatieresParMenu());
                     }),
      Traduire("FicCntMatHint3"));
  l->SurSelection = [this](TZemCustomList& li) {
    const int rang = li.NombreLignesSelectionnees() ? li.LigneSelectionnee(1) : 0;
    FicCntMa::MatiereB = rang >= 1 && static_cast<std::size_t>(rang) <= matieresB_.size()
                             ? matieresB_[static_cast<std::size_t>(rang - 1)]
                             : 0;
    RemplirTableau();
  };
  if (!consultation) l->SurSuppression = [this](TZemCustomList&) { SupprimerMatiereB(); };
  l->SurAccederInfoFantome = [matiereDe](TZemCustomList& li, int, int r) {
    const std::uint32_t m = matiereDe(li, r);
    return m ? std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Libelle)) : std::string();
  };
  ConstruireTableau();
  PanelFenetreContraintesMatiere->hide();
  PanelContrainteMatiereClasse->hide();
}

void TFicheContraintesMatiere::ConstruireTableau() {
  PanelContrainteMatiereClasse = new QWidget(PanelContraintesMatiere);
  PanelContrainteMatiereClasse->setObjectName(QStringLiteral("PanelContrainteMatiereClasse"));
  TitreContrainteMatiereClasse = new TXeSkinPanelTitre(PanelContrainteMatiereClasse);
  TitreContrainteMatiereClasse->setObjectName(QStringLiteral("TitreContrainteMatiereClasse"));
  TitreContrainteMatiereClasse->SetTypeTitre(TT_Principal);
  TitreContrainteMatiereClasse->SetBoutonFermer(false);
  const bool consultation = Consultation();
  // A title row, then (unless in consultation) the general-entry row.
  auto* l = DessinsContraintes::CreerListe(PanelContrainteMatiereClasse,
                                           {.Nom = "ListeContrainteMatiereClasse",
                                            .MultiSelection = true,
                                            .Creation = false,
                                            .CreationCourt = {},
                                            .CreationLong = {},
                                            .LignesFixes = consultation ? 1 : 2,
                                            .Plage = true});
  ListeContrainteMatiereClasse = l;
  for (int c = 0; c <= CM::NombreColonnes; ++c) {
    const char* titre = c == 0 ? "FicContrainteMatiereClasseClasse" : TitresColonnes[c - 1];
    std::string nom = std::to_string(c);
    nom.insert(nom.begin(), 'C');
    l->AjouterColonne(
        nom, c == 0 ? 100 : (c >= 6 ? 64 : 42),
        [titre, c](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          if (r == 0) Ecrire(li, rect, Traduire(titre), c == 0 ? DT_LEFT : DT_CENTER, true);
          // The general-entry row's pencil.
          if (r == 1 && c > 0) DessinerImageCentree(li, rect, "crayon");
        },
        nullptr,
        [this, c, consultation](TZemCustomList& li, int, int ligne, TListZemDrawState,
                                const QRect& r) {
          const int rang = ligne - li.FixedRows() + 1;
          if (rang < 1) return;
          if (c == 0 && (ligne & 1) == 0 && !consultation && !li.EstSelectionnee(rang))
            li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
          const std::string texte = TexteCellule(rang, c);
          if (c > 0 && c < 6) {
            li.Canvas().RemplirRect(r);
            if (!texte.empty()) DessinerImageCentree(li, r, "CocheCroixRouge");
          } else {
            Ecrire(li, r, texte, c == 0 ? DT_LEFT : DT_CENTER);
          }
        },
        nullptr, Traduire(c == 0 ? "FicContrainteMatiereClasseClasse" : BullesColonnes[c - 1]));
  }
  l->SetNombreTris(1);
  l->SetColonneTri(1, "C0");
  l->SurTrierColonnes = [this](TXeSkinListe& sender, int) {
    const std::string nom = sender.GetColonneTri(1);
    colonneTri_ = nom.size() > 1 ? std::stoi(nom.substr(1)) - 1 : -1;
    RemplirTableau();
  };
  if (!consultation)
    l->OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton bouton, TShiftState, int x, int y) {
      if (bouton != Qt::LeftButton) return;
      // The cell under the mouse, in the list's own coordinates.
      int colonne = -1, ligne = -1;
      li.MouseToCell(x, y, colonne, ligne);
      if (colonne < 1 || ligne < 1) return;
      const std::string nom = ListeContrainteMatiereClasse->NomColonneAffichee(colonne + 1);
      if (nom.size() < 2) return;
      const int c = std::stoi(nom.substr(1)) - 1;
      if (c < 0) return;
      CliquerCellule(ligne - li.FixedRows() + 1, c);
    };
}

std::vector<std::uint32_t> TFicheContraintesMatiere::ClassesSelectionnees() const {
  std::vector<std::uint32_t> choisies;
  TXeSkinListe& l = *ListeContrainteMatiereClasse;
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i) {
    const int rang = l.LigneSelectionnee(i);
    if (rang >= 1 && static_cast<std::size_t>(rang) <= classes_.size())
      choisies.push_back(classes_[static_cast<std::size_t>(rang - 1)]);
  }
  return choisies;
}

std::string TFicheContraintesMatiere::TexteCellule(int rang, int colonne) const {
  if (rang < 1 || static_cast<std::size_t>(rang) > classes_.size()) return {};
  const std::uint32_t classe = classes_[static_cast<std::size_t>(rang - 1)];
  if (colonne == 0) return std::string(WinClasse::Unite().Valeur(classe, &TClasse::Nom));
  const auto c = static_cast<std::uint8_t>(colonne - 1);
  if (CM::ColonneMaximum(c)) {
    const std::int32_t m = CM::Maximum(classe, matiereA_, FicCntMa::MatiereB, c);
    return m > 0 ? WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * m), false) : "-";
  }
  return CM::Contrainte(classe, matiereA_, FicCntMa::MatiereB, c) ? "X" : "";
}

void TFicheContraintesMatiere::Entrer() {
  actif_ = true;
  MultiSelectionMatieres(false);
  Actualiser(0);
}

void TFicheContraintesMatiere::Sortir() {
  MultiSelectionMatieres(true);
  matieresB_.clear();
  classes_.clear();
  actif_ = false;
}

void TFicheContraintesMatiere::Actualiser(std::int32_t) {
  matiereA_ = MatiereSelectionnee();
  if (matiereA_ == 0) {
    PanelMessage->setText(VersQString(Traduire("FicCntMaChoisirMatiereA")));
    PanelMessage->show();
    PanelFenetreContraintesMatiere->hide();
    PanelContrainteMatiereClasse->hide();
    return;
  }
  PanelMessage->setText(VersQString(Traduire("FicCntMaChoisirMatiereB")));
  Reconstruire();
  PanelMessage->hide();
  PanelFenetreContraintesMatiere->show();
  Disposer();
}

void TFicheContraintesMatiere::Reconstruire() {
  matiereA_ = MatiereSelectionnee();
  matieresB_ = CM::MatieresLiees(matiereA_);
  TXeSkinListe& l = *ListeContraintesMatiere;
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(matieresB_.size()));
  if (matieresB_.empty()) {
    FicCntMa::MatiereB = 0;
  } else {
    auto it = std::find(matieresB_.begin(), matieresB_.end(), FicCntMa::MatiereB);
    if (it == matieresB_.end()) it = matieresB_.begin();
    FicCntMa::MatiereB = *it;
    l.SelectionnerLigne(static_cast<int>(it - matieresB_.begin()) + 1);
  }
  l.Invalider();
  RemplirTableau();
}

void TFicheContraintesMatiere::RemplirTableau() {
  TXeSkinListe& l = *ListeContrainteMatiereClasse;
  const std::vector<std::uint32_t> gardees = ClassesSelectionnees();
  const std::uint32_t b = FicCntMa::MatiereB;
  if (matiereA_ == 0 || b == 0) {
    classes_.clear();
    l.SetRowCount(l.GetFixedRows());
    PanelContrainteMatiereClasse->hide();
    return;
  }
  classes_ = CM::ClassesDuTableau();
  std::vector<std::pair<std::int64_t, std::uint32_t>> cles;
  for (std::size_t i = 0; i < classes_.size(); ++i)
    cles.emplace_back(
        CM::CleTri(classes_[i], static_cast<std::int32_t>(i), matiereA_, b, colonneTri_),
        classes_[i]);
  std::stable_sort(cles.begin(), cles.end());
  for (std::size_t i = 0; i < cles.size(); ++i) classes_[i] = cles[i].second;
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(classes_.size()));
  for (std::size_t i = 0; i < classes_.size(); ++i)
    if (std::find(gardees.begin(), gardees.end(), classes_[i]) != gardees.end())
      l.SelectionnerLigne(static_cast<int>(i) + 1);
  TitreContrainteMatiereClasse->SetCaption(
      std::string(WinMatiere::Unite().Valeur(matiereA_, &TMatiere::Code)) + " / " +
      std::string(WinMatiere::Unite().Valeur(b, &TMatiere::Code)) + " - " +
      Traduire("FicContrainteMatiereClasseIC"));
  PanelContrainteMatiereClasse->show();
  l.Invalider();
  ListeContraintesMatiere->Invalider();
}

void TFicheContraintesMatiere::AjouterMatieresB(const std::vector<std::uint32_t>& matieres) {
  if (matiereA_ == 0 || matieres.empty()) return;
  CM::AjouterMatieres(matiereA_, matieres);
  FicCntMa::MatiereB = matieres.back();
  WinFichier::SignalerBaseModifiee();
  Reconstruire();
  Disposer();
}

void TFicheContraintesMatiere::SupprimerMatiereB() {
  const std::uint32_t b = FicCntMa::MatiereB;
  if (matiereA_ == 0 || b == 0) return;
  TBoutonsMessage ouiNon;
  ouiNon.Inclure(mdbYes);
  ouiNon.Inclure(mdbNo);
  if (VclDialogue::AfficherMessage(true, Traduire("WinMatieVVSupprimerContraintesSelectionnees"),
                                   "", gmConfirmation, ouiNon) != mrYes)
    return;
  CM::SupprimerMatiere(matiereA_, b);
  FicCntMa::MatiereB = 0;
  WinFichier::SignalerBaseModifiee();
  Reconstruire();
  Disposer();
}

std::string TFicheContraintesMatiere::TitreSaisieRapide(std::uint8_t colonne) const {
  std::string genre;
  WinContrainteMatiereClasse::TexteIncompatibilite(CM::GenreColonne(colonne), genre);
  if (CM::GenreColonne(colonne) != WinContrainteMatiereClasse::SuccessionInterdite) {
    std::string titre = Traduire("FicSaisieRapideContrainteTitre");
    titre += genre;
    return titre;
  }
  std::string a(WinMatiere::Unite().Valeur(matiereA_, &TMatiere::Code));
  std::string b(WinMatiere::Unite().Valeur(FicCntMa::MatiereB, &TMatiere::Code));
  if (colonne == CM::ColSuccession21) std::swap(a, b);
  genre += " : ";
  genre += a;
  genre += " - ";
  genre += b;
  return genre;
}

void TFicheContraintesMatiere::CliquerCellule(int rang, int colonne) {
  const std::uint32_t b = FicCntMa::MatiereB;
  if (matiereA_ == 0 || b == 0 || colonne < 0 || colonne >= CM::NombreColonnes || Consultation())
    return;
  const auto c = static_cast<std::uint8_t>(colonne);
  if (rang == 0) {
    // The general entry, over every class or the selected ones.
    const std::vector<std::uint32_t> choisies = ClassesSelectionnees();
    const std::vector<std::uint32_t> toutes = CM::ClassesDuTableau();
    if (CM::ColonneMaximum(c)) {
      bool surSelection = !choisies.empty();
      const std::int32_t m = FicCntMa::ChoisirMaximum({.DemiJournee = c == CM::ColMaxDemiJournee,
                                                       .SurSelection = &surSelection,
                                                       .SelectionActive = !choisies.empty()});
      if (m < 0) return;
      for (const std::uint32_t classe : surSelection ? choisies : toutes)
        CM::DefinirMaximum(classe, matiereA_, b, c, m);
    } else {
      const int pre =
          CM::PreChoixSaisieRapide(choisies.empty() ? toutes : choisies, matiereA_, b, c);
      const int choix = FicCntMa::Services.SaisirRapidement
                            ? FicCntMa::Services.SaisirRapidement(c, pre, !choisies.empty())
                            : FicSaisieRapideContrainte::SaisirRapidement(
                                  "FicSaisieRapideContrainte", TitreSaisieRapide(c),
                                  FicSaisieRapideContrainte::PreChoix(pre != 0, !choisies.empty()),
                                  !choisies.empty());
      if (choix < 0 || choix > 3) return;
      CM::SaisirRapidement((choix & 1) ? choisies : toutes, matiereA_, b, c, choix < 2);
    }
  } else {
    if (rang < 1 || static_cast<std::size_t>(rang) > classes_.size()) return;
    const std::uint32_t classe = classes_[static_cast<std::size_t>(rang - 1)];
    if (CM::ColonneMaximum(c)) {
      const std::int32_t m = FicCntMa::ChoisirMaximum({.DemiJournee = c == CM::ColMaxDemiJournee});
      // None chosen where there is none changes nothing.
      if (m < 0 || (m == 0 && CM::Maximum(classe, matiereA_, b, c) == 0)) return;
      CM::DefinirMaximum(classe, matiereA_, b, c, m);
    } else {
      CM::Basculer(classe, matiereA_, b, c);
    }
  }
  WinFichier::SignalerBaseModifiee();
  // A rule with the school may have come with the class's rule.
  Reconstruire();
}

namespace {

// Column widths by display width (1 to 7): the subjects B's colour, code
// and label; the pair's table's class, rule and maximum columns.
constexpr std::array<int, 7> LargeursCouleurB = {18, 22, 22, 30, 34, 38, 42};
constexpr std::array<int, 7> LargeursCodeB = {62, 72, 72, 80, 84, 88, 92};
constexpr std::array<int, 7> LargeursLibelleB = {95, 105, 95, 130, 160, 170, 170};
constexpr std::array<int, 7> LargeursClassePaire = {120, 120, 100, 175, 100, 100, 100};
constexpr std::array<int, 7> LargeursReglePaire = {25, 25, 30, 35, 35, 35, 50};
constexpr std::array<int, 7> LargeursMaximumPaire = {32, 36, 42, 50, 50, 50, 71};
// The lists' vertical scroll bar.
constexpr int LargeurAscenseurPaire = 24;

std::size_t IndiceLargeurPaire(const TypeTailleAffichage& taille) {
  return static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1);
}

int LargeurListeB(std::size_t w) {
  return LargeursCouleurB[w] + LargeursCodeB[w] + LargeursLibelleB[w] + LargeurAscenseurPaire;
}

int LargeurTableau(std::size_t w) {
  return LargeursClassePaire[w] + 5 * LargeursReglePaire[w] + 2 * LargeursMaximumPaire[w] + LargeurAscenseurPaire;
}

void AppliquerPolicePaire(TXeSkinListe& l, const TypeTailleAffichage& taille) {
  QFont police = l.font();
  police.setPointSize(taille.TaillePolice);
  l.setFont(police);
  l.GetCanvas().Police.setPointSize(taille.TaillePolice);
  l.SetDefaultRowHeight(taille.HauteurLigne);
}

}  // namespace

std::int32_t TFicheContraintesMatiere::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  const std::size_t w = IndiceLargeurPaire(taille);
  return LargeurListeB(w) + 5 + LargeurTableau(w);
}

void TFicheContraintesMatiere::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                  const TRectAffichage& rect) {
  const std::size_t w = IndiceLargeurPaire(taille);
  TXeSkinListe& b = *ListeContraintesMatiere;
  TXeSkinListe& t = *ListeContrainteMatiereClasse;
  b.hide();
  t.hide();
  b.SetLargeurColonneParNom("1", LargeursCouleurB[w]);
  b.SetLargeurColonneParNom("2", LargeursCodeB[w]);
  b.SetLargeurColonneParNom("3", LargeursLibelleB[w]);
  t.SetLargeurColonneParNom("C0", LargeursClassePaire[w]);
  for (int c = 1; c <= CM::NombreColonnes; ++c) {
    std::string nom = std::to_string(c);
    nom.insert(nom.begin(), 'C');
    t.SetLargeurColonneParNom(nom, c >= 6 ? LargeursMaximumPaire[w] : LargeursReglePaire[w]);
  }
  AppliquerPolicePaire(b, taille);
  AppliquerPolicePaire(t, taille);
  largeurListeB_ = LargeurListeB(w);
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  b.show();
  t.show();
  Disposer();
}

void TFicheContraintesMatiere::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  if (!EstAttache()) PanelContraintesMatiere->setGeometry(rect());
  Disposer();
}

void TFicheContraintesMatiere::Disposer() {
  const int hauteur = PanelContraintesMatiere->height();
  const int largeur = PanelContraintesMatiere->width();
  PanelMessage->setGeometry(0, 0, largeur, hauteur);
  const int gauche = largeurListeB_;
  PanelFenetreContraintesMatiere->setGeometry(0, 0, gauche, hauteur);
  TitreListeContraintesMatiere->setGeometry(0, 0, gauche, 22);
  SousTitreListeCntMatiere->setGeometry(0, 22, gauche, 18);
  ListeContraintesMatiere->setGeometry(0, 42, gauche, std::max(hauteur - 42, 0));
  const int x = gauche + 5;
  const int w = std::max(largeur - x, 0);
  PanelContrainteMatiereClasse->setGeometry(x, 0, w, hauteur);
  TitreContrainteMatiereClasse->setGeometry(0, 0, w, 22);
  ListeContrainteMatiereClasse->setGeometry(0, 27, w, std::max(hauteur - 27, 0));
}

namespace FicCntMa {

namespace {

std::int32_t PlacesParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour, 1);
}

}  // namespace

// Without the selection pop-up: the subjects not tied yet, one chosen from
// a menu.
std::vector<std::uint32_t> ChoisirMatieresParMenu() {
  std::vector<std::uint32_t> choisies;
  TFicheContraintesMatiere* f = FicheContraintesMatiere;
  if (!f) return choisies;
  QMenu menu;
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    const std::uint32_t m = WinMatiere::Unite().NumeroCourant();
    const TMatiere& r = *WinMatiere::Unite().Tampon();
    if (m != 1 &&
        std::find(f->MatieresB().begin(), f->MatieresB().end(), m) == f->MatieresB().end())
      menu.addAction(VersQString(std::string(r.Code) + " - " + std::string(r.Libelle)))
          ->setData(static_cast<qulonglong>(m));
    return false;
  });
  if (QAction* a = menu.exec(QCursor::pos())) choisies.push_back(a->data().toUInt());
  return choisies;
}

WinAffRessource::TChoixParametre ChoixMaximum(const TChoixMaximum& choix) {
  WinAffRessource::TChoixParametre c;
  const bool classe = choix.ParClasse;
  c.Titre = Traduire(classe ? "FicAffContrainteClasseMaximumHoraire"
                            : "FicContrainteMatiereClasseMaxHeures");
  c.Titre += " : ";
  c.Titre += Traduire(choix.DemiJournee ? "FicAffContrainteClasseDemiJ" : "FicAffContrainteClasseJ");
  c.TexteAnnuler =
      Traduire(classe ? "FicAffContrainteClasseBoutonFermer" : "FicContrainteMatiereClasseBoutonAnnuler");
  c.Colonnes = {{"1", choix.SurSelection && !classe ? 150 : 140}};
  c.NombreLignes = static_cast<std::uint32_t>(PlacesParJour());
  const std::string aucun =
      Traduire(classe ? "FicAffContrainteClasse_" : "FicContrainteMatiereClasseAucun");
  c.Texte = [aucun](std::uint32_t ligne, std::size_t) {
    return ligne == 0 ? aucun : WinDuree::DureeEnTexte(2 * ligne, false);
  };
  c.SurSelection = choix.SurSelection;
  c.SelectionActive = choix.SelectionActive;
  c.TexteTout = Traduire(classe ? "FicAffContrainteClasseTout" : "FicCntMaToutesLesClasses");
  c.TexteSelection =
      Traduire(classe ? "FicAffContrainteClasseSelection" : "FicCntMaClassesSelectionnees");
  return c;
}

std::int32_t ChoisirMaximum(const TChoixMaximum& choix) {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  if (!choisir) return -1;
  // The selected rows are pre-chosen when there are some.
  if (choix.SurSelection) *choix.SurSelection = choix.SelectionActive;
  const std::uint32_t r = choisir(ChoixMaximum(choix));
  return r == 0 ? -1 : static_cast<std::int32_t>(r) - 1;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("FicCntMa::Services", "zem_ui_courses_ecrans", Services,
                     {
                         ZEM_CROCHET(TServices, ChoisirMatieres, "FicMenusOperations"),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, SaisirRapidement),
                     });
  WinArborescenceZEM::EnregistrerFiche("ZEM", "MAT", "CONT", {"TFicheContraintesMatiere", [] {
                                                                return new TFicheContraintesMatiere;
                                                              }});
}

// Its installer may start before it: what it installed stays until here.
void Finaliser() {
  Services = {};
  delete FicheContraintesMatiere;
  FicheContraintesMatiere = nullptr;
}

}  // namespace FicCntMa
}  // namespace zem
