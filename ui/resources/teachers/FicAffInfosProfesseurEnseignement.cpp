/*
 * Builds, fills and edits the sheet of a teacher's post, teaching hours, activities, complement of
 * service and overtime. AfficherFicheEnseignement creates the single sheet, Fiche, and moves its
 * panel into a host widget; MasquerFicheEnseignement takes the panel back and disposes of the
 * sheet. RemplirInfosEnseignementProfesseur computes the figures into e_, from which the lists
 * paint their cells through callbacks. An edit in a field goes through Changer, which writes it
 * and then refills the whole sheet. While remplissage_ is true the field handlers ignore changes,
 * so filling never writes back. Initialiser must come before the first sheet, whose labels are
 * translated as it is built.
 */
#include "ui/resources/teachers/FicAffInfosProfesseurEnseignement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinAffVSProfesseur.h"
#include "framework/Exceptions.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/XeConstantes.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/resources/teachers/FicAffInfosProfesseurIdent.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/controls/Canevas.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace E = WinAffInfosProfesseurEnseignement;
namespace FI = FicAffInfosProfesseurIdent;

// The keys must match the strings passed to Traduire exactly, including the two that contain
// accented letters.
const Traduction::TTexte TextesFicheEnseignement[] = {
    {"FicAffInfosProfesseurEnseignementPresentationPoste", "Présentation du poste"},
    {"FicAffInfosProfesseurEnseignementDiscipline", "Discipline du poste"},
    {"FicAffInfosProfesseurEnseignementFonction", "Fonction"},
    {"FicAffInfosProfesseurEnseignementStatut", "Statut"},
    {"FicAffInfosProfesseurEnseignementNatureSupport", "Nature du support"},
    {"FicAffInfosProfesseurEnseignementSupport", "Support"},
    {"FicAffInfosProfesseurEnseignementCommentaire", "Commentaire"},
    {"FicAffInfosProfesseurEnseignementApport", "Apport (ORS)"},
    {"FicAffInfosProfesseurEnseignementDetailHeures", "Détail des heures d'enseignement"},
    {"FicAffInfosProfesseurEnseignementACP", "Activités complémentaires personnelles (ACP)"},
    {"FicAffInfosProfesseurEnseignementComplement",
     "Complément de service dans un autre établissement"},
    {"FicAffInfosProfesseurEnseignementDuree", "Durée"},
    {"FicAffInfosProfesseurEnseignementCode", "Code"},
    {"FicAffInfosProfesseurEnseignementMatiere", "Matière"},
    {"FicAffInfosProfesseurEnseignementClasseGGR", "Classes / groupes"},
    {"FicAffInfosProfesseurEnseignementEff", "Eff."},
    {"FicAffInfosProfesseurEnseignementHEns", "H. ens."},
    {"FicAffInfosProfesseurEnseignementTaux", "Taux"},
    {"FicAffInfosProfesseurEnseignementHPond", "H. pond."},
    {"FicAffInfosProfesseurEnseignementTotalDesHeuresEnseignement",
     "Total des heures d'enseignement"},
    {"FicAffInfosProfesseurEnseignementAucuneHeureDEnseignement", "Aucune heure d'enseignement"},
    {"FicAffInfosProfesseurEnseignementTotalDesHeuresComplémentaires",
     "Total des heures complémentaires"},
    {"FicAffInfosProfesseurEnseignementAucuneActivitéComplémentaire",
     "Aucune activité complémentaire"},
    {"WinAffVSProfesseurPrincipal", "Principal"},
    {"WinAffVSProfesseurSecondaire", "Secondaire"},
    {"WinAffVSProfesseurGele", "Gelé"},
};

// A QPointer becomes null by itself when the host widget is destroyed, which is how
// FicheEnseignementAffichee notices that the panel went with it.
QPointer<QWidget> hoteEnseignement;
// The display's size, given by the display when it is placed.
TypeTailleAffichage tailleEnseignement;

// A column of the sheet's lists: its name, its title, its side and its
// widths for the display sizes 1 to 7.
struct TColonneFiche {
  // Nom is the handle used later to set a width or recognise a column. A null Titre means the
  // column gets no title painter, and Droite aligns its cells to the right.
  const char* Nom;
  const char* Titre;
  bool Droite;
  std::array<int, 7> Largeurs;
};
// The detail and totals lists share these widths so that each total stays under its column at
// every display size.
constexpr std::array<int, 7> LargeursDurees = {30, 40, 50, 50, 50, 50, 50};
constexpr std::array<int, 7> LargeursEffectifs = {20, 20, 30, 30, 30, 30, 30};
// The position in this table, not the name, is the index passed to TexteDetail: column "3" arrives
// there as 2. Reordering the entries means reordering that switch as well.
constexpr TColonneFiche ColonnesDetail[] = {
    {"1", "FicAffInfosProfesseurEnseignementCode", false, {40, 40, 70, 80, 80, 80, 80}},
    {"2", "FicAffInfosProfesseurEnseignementMatiere", false, {70, 70, 150, 180, 180, 180, 180}},
    {"3", "FicAffInfosProfesseurEnseignementClasseGGR", false, {100, 100, 120, 150, 150, 150, 150}},
    {"4", "FicAffInfosProfesseurEnseignementEff", true, LargeursEffectifs},
    {"5", "FicAffInfosProfesseurEnseignementHEns", true, LargeursDurees},
    {"6", "FicAffInfosProfesseurEnseignementTaux", true, LargeursDurees},
    {"7", "FicAffInfosProfesseurEnseignementHPond", true, LargeursDurees},
};
// Column "8" spans the code, the subject and the audience: its widths are
// theirs.
constexpr TColonneFiche ColonnesTotalDetail[] = {
    {"8", nullptr, false, {}},
    {"9", nullptr, true, LargeursEffectifs},
    {"10", nullptr, true, LargeursDurees},
    {"11", nullptr, true, LargeursDurees},
    {"12", nullptr, true, LargeursDurees},
};
// The activities' lists keep their widths whatever the size.
constexpr TColonneFiche ColonnesACP[] = {
    {"1a", nullptr, false, {410, 410, 410, 410, 410, 410, 410}},
    {"2a", nullptr, true, {50, 50, 50, 50, 50, 50, 50}},
};
// The widths repeat those of ColonnesACP so that the total lines up under the durations.
constexpr TColonneFiche ColonnesTotalACP[] = {
    {"3a", nullptr, false, {410, 410, 410, 410, 410, 410, 410}},
    {"4a", nullptr, true, {50, 50, 50, 50, 50, 50, 50}},
};

std::size_t IndiceTaille(const TypeTailleAffichage& taille) {
  // Sizes 1 to 7 become table indexes 0 to 6. Values outside that range take the nearest end, so 0
  // gives 0 and 9 gives 6.
  return static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1);
}

// A list of the sheet: no row is selected, nothing is typed in it.
TXeSkinListe* NouvelleListe(QWidget* parent, const char* nom, int lignesFixes) {
  auto* l = new TXeSkinListe(parent);
  l->setObjectName(VersQString(nom));
  l->SetXeSkinData(Habillage(1));
  // The list starts without columns, so the ones DeclarerColonnes adds are the whole set and their
  // order is the index order.
  l->SupprimerColonnes();
  l->SetFixedRows(lignesFixes);
  TZemOptions o = l->GetZemOptions();
  o.Inclure(SansSelection);
  l->SetZemOptions(o);
  // Besides the option above, a selection that still occurs is emptied at once, and requests to
  // edit a cell are answered with false.
  l->SurSelection = [](TZemCustomList& li) { li.ViderSelection(); };
  l->SurRequeteModification = [](TZemCustomList&, TListCoord) { return false; };
  l->SetScrollBars(TScrollStyle::ssNone);
  return l;
}

// A group's panel: a list over its one-row totals, as high as their rows
// need within the group, the group's rest left empty.
QWidget* PanneauListes(QGroupBox* groupe, const char* nom, TXeSkinListe*& liste, const char* nomListe,
                       int lignesFixes, TXeSkinListe*& totaux, const char* nomTotaux) {
  auto* panneau = new QWidget(groupe);
  panneau->setObjectName(VersQString(nom));
  auto* v = new QVBoxLayout(panneau);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  // The two lists are handed back through the reference parameters; they belong to the panel,
  // which belongs to the group.
  liste = NouvelleListe(panneau, nomListe, lignesFixes);
  totaux = NouvelleListe(panneau, nomTotaux, 0);
  // The totals list has one data row and no title row, whatever the list above it contains.
  totaux->InitialiserLignes(1, 0, 0);
  // Spare height goes to the list, while the totals keep the fixed height that DisposerListes
  // gives them.
  v->addWidget(liste, 1);
  v->addWidget(totaux);
  auto* vg = new QVBoxLayout(groupe);
  // Aligned left, the panel keeps the width computed from its columns instead of stretching across
  // the group.
  vg->addWidget(panneau, 1, Qt::AlignLeft);
  vg->addStretch(0);
  return panneau;
}

// Declares the columns of a list; each cell's text comes from `texte`
// (column index, data row from 0). A list of totals paints its cells bold
// in white on the darkest colour of the list's set, the others black on
// its secondary colour; titles are bold and centred.
template <std::size_t N>
void DeclarerColonnes(TXeSkinListe& liste, const TColonneFiche (&colonnes)[N], bool totaux,
                      std::function<std::string(std::size_t colonne, std::size_t ligne)> texte) {
  for (std::size_t k = 0; k < N; ++k) {
    const TColonneFiche& c = colonnes[k];
    // The painter stays empty for a column without a title. The key is captured by value, because
    // the painter outlives this loop.
    TProcDessinColonne titre;
    if (c.Titre)
      titre = [cle = c.Titre](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& cv = li.Canvas();
        cv.Police.setBold(true);
        cv.EcrireTexteCellule(r, 2, 2, Traduire(cle), DT_CENTER);
      };
    // The width for size 1 is provisional: AppliquerTaille sets the real one by column name.
    liste.AjouterColonne(
        c.Nom, c.Largeurs[0], titre, nullptr,
        [k, totaux, droite = c.Droite, texte](TZemCustomList& li, int, int ligne, TListZemDrawState,
                                              const QRect& r) {
          TCanevas& cv = li.Canvas();
          if (totaux) {
            cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 6);
            cv.CouleurPolice = clWhite;
            cv.Police.setBold(true);
          } else {
            cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
            cv.CouleurPolice = clBlack;
          }
          cv.PinceauVide = false;
          // Painted rows count the title row, data rows do not. With one fixed row, row 1 is data
          // row 0, and row 0 gives -1 and an empty text.
          const int rang = ligne - li.FixedRows();
          cv.EcrireTexteCellule(r, 2, 2,
                                rang >= 0 ? texte(k, static_cast<std::size_t>(rang)) : std::string(),
                                droite ? DT_RIGHT : DT_LEFT);
        },
        nullptr, std::string());
  }
}

// A duration typed as "18h00", "18" or "18,50" (decimal hours): minutes, or
// -1 with the message of a text that is no duration.
std::int32_t DureeSaisie(const std::string& texte) {
  // The program's settings decide how the text is read, as a time or as decimal hours, and both
  // ways end in minutes: "18,50" read as decimal hours is 1110. A conversion error becomes -1, so
  // no exception reaches the signal handler that called this.
  try {
    return Times::Reglages().SaisieEnMinutes
               ? TCustomTime::ChaineEnMinutes(texte)
               : TCustomTime::CentiemesEnMinutes(TCustomTime::ChaineEnCentiemes(texte));
  } catch (const EConvertError&) {
    return -1;
  }
}

}  // namespace

// The contents are built under one inner panel rather than directly in the sheet, since that panel
// is what gets lent to the host. The sheet object keeps the state and the handlers.
TFicheAffichageInfosProfesseurEnseignement::TFicheAffichageInfosProfesseurEnseignement(
    QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageInfosProfesseurEnseignement"));
  PanelInfosProfesseurEnseignement = new QWidget(this);
  PanelInfosProfesseurEnseignement->setObjectName(QStringLiteral("PanelInfosProfesseurEnseignement"));
  auto* v = new QVBoxLayout(PanelInfosProfesseurEnseignement);
  v->setContentsMargins(0, 0, 0, 0);
  // The post.
  ZemPanelPresentationPoste = new QGroupBox(
      VersQString(Traduire("FicAffInfosProfesseurEnseignementPresentationPoste")),
      PanelInfosProfesseurEnseignement);
  ZemPanelPresentationPoste->setObjectName(QStringLiteral("ZemPanelPresentationPoste"));
  auto* g = new QGridLayout(ZemPanelPresentationPoste);
  int r = 0;
  // Each grid row holds two label and field pairs, at columns 0 and 2, and the row advances after
  // the second. The calls must therefore alternate 0 and 2: the discipline and the function share
  // row 0, the status starts row 1.
  const auto ligne = [&](const char* cle, QWidget* w, int colonne) {
    g->addWidget(new QLabel(VersQString(Traduire(cle)), ZemPanelPresentationPoste), r, colonne);
    g->addWidget(w, r, colonne + 1);
    if (colonne == 2) ++r;
  };
  const auto combo = [&](const char* nom) {
    auto* c = new TXebsSkinComboBox(ZemPanelPresentationPoste);
    c->setObjectName(VersQString(nom));
    return c;
  };
  // This refill uses the sheet captured here, unlike puisRemplir, which goes through the global
  // pointer.
  const auto remplir = [this] { RemplirInfosEnseignementProfesseur(professeur_); };
  // A choice whose pop-up opened a window ("Nouveau", the settings) may
  // have made the display build the sheet again: the sheet shown then is
  // the one refilled.
  const auto puisRemplir = [](bool modifie) {
    namespace F = FicAffInfosProfesseurEnseignement;
    if (modifie && F::Fiche) F::Fiche->RemplirInfosEnseignementProfesseur(F::Fiche->Professeur());
    return modifie;
  };
  // The discipline and the status of the teacher shown, chosen in the
  // selection pop-up as his list's cells choose them.
  CBDiscipline = combo("CBDiscipline");
  ligne("FicAffInfosProfesseurEnseignementDiscipline",
        FI::ChampAvecBouton(CBDiscipline, BtnDiscipline, "BtnDiscipline",
                            [this, puisRemplir] {
                              return puisRemplir(WinAffProfesseur::EditerDisciplineProfesseur(professeur_).Modifie);
                            },
                            remplir),
        0);
  CBFonction = combo("CBFonction");
  ligne("FicAffInfosProfesseurEnseignementFonction",
        FI::ChampAvecBouton(CBFonction, BtnFonction, "BtnFonction",
                            &WinAffVSProfesseur::ModifierFonction, remplir),
        2);
  CBStatut = combo("CBStatut");
  ligne("FicAffInfosProfesseurEnseignementStatut",
        FI::ChampAvecBouton(CBStatut, BtnStatut, "BtnStatut",
                            [this, puisRemplir] {
                              return puisRemplir(WinAffProfesseur::ModifierStatutProfesseur(professeur_).Modifie);
                            },
                            remplir),
        0);
  CBNatureSupport = combo("CBNatureSupport");
  ligne("FicAffInfosProfesseurEnseignementNatureSupport",
        FI::ChampAvecBouton(CBNatureSupport, BtnNatureSupport, "BtnNatureSupport",
                            &WinAffVSProfesseur::ModifierNatureSupport, remplir),
        2);
  CBSupport = combo("CBSupport");
  ligne("FicAffInfosProfesseurEnseignementSupport", CBSupport, 0);
  ZemPanelApprt = new TXebsSkinEdit(ZemPanelPresentationPoste);
  ZemPanelApprt->setObjectName(QStringLiteral("ZemPanelApprt"));
  ligne("FicAffInfosProfesseurEnseignementApport", ZemPanelApprt, 2);
  PanelCommentaire = new TXebsSkinEdit(ZemPanelPresentationPoste);
  PanelCommentaire->setObjectName(QStringLiteral("PanelCommentaire"));
  PanelCommentaire->setMaxLength(255);
  g->addWidget(new QLabel(VersQString(Traduire("FicAffInfosProfesseurEnseignementCommentaire")),
                          ZemPanelPresentationPoste),
               r, 0);
  // After the three full rows above, the comment sits alone on row 3, its field spanning the three
  // remaining columns.
  g->addWidget(PanelCommentaire, r++, 1, 1, 3);
  v->addWidget(ZemPanelPresentationPoste);
  // The hours.
  auto* heures = new QGroupBox(VersQString(Traduire("FicAffInfosProfesseurEnseignementDetailHeures")),
                               PanelInfosProfesseurEnseignement);
  heures->setObjectName(QStringLiteral("ZemPanelDetailHeures"));
  // One fixed row is reserved for the titles. The activities list further down has none, as its
  // columns have no titles.
  PanelListeHeures = PanneauListes(heures, "PanelListeHeures", ListeDetailHeures, "ListeDetailHeures", 1,
                                   ListeTotaliteHeures, "ListeTotaliteHeures");
  // The callback reads e_ when a cell is painted, so a refill has to replace e_, set the row count
  // and repaint, without storing texts in the list.
  DeclarerColonnes(*ListeDetailHeures, ColonnesDetail, false,
                   [this](std::size_t colonne, std::size_t rang) { return TexteDetail(colonne, rang); });
  // The audience's hint names the parts in full.
  ListeDetailHeures->ShowHint = true;
  ListeDetailHeures->SurAccederHint = [this](TXeSkinListe& l, int colonne, int rang) -> std::string {
    // The row here counts the title row: row 1 is Lignes[0], and with three lines rows 1 to 3 have
    // a hint. The title row, other columns and rows past the end give no hint.
    if (l.NomColonne(colonne) != "3" || rang < 1 || static_cast<std::size_t>(rang) > e_.Lignes.size())
      return std::string();
    return e_.Lignes[static_cast<std::size_t>(rang) - 1].LibelleDetaille;
  };
  DeclarerColonnes(*ListeTotaliteHeures, ColonnesTotalDetail, true,
                   [this](std::size_t colonne, std::size_t) { return TexteTotalDetail(colonne); });
  v->addWidget(heures, 2);
  // The activities.
  ZemPanelAHE = new QGroupBox(VersQString(Traduire("FicAffInfosProfesseurEnseignementACP")),
                              PanelInfosProfesseurEnseignement);
  ZemPanelAHE->setObjectName(QStringLiteral("ZemPanelAHE"));
  PanelAHEProfesseur = PanneauListes(ZemPanelAHE, "PanelAHEProfesseur", ListeAHEProfesseur, "ListeAHEProfesseur",
                                     0, ListeTotaliteAHEProfesseur, "ListeTotaliteAHEProfesseur");
  DeclarerColonnes(*ListeAHEProfesseur, ColonnesACP, false,
                   [this](std::size_t colonne, std::size_t rang) { return TexteACP(colonne, rang); });
  DeclarerColonnes(*ListeTotaliteAHEProfesseur, ColonnesTotalACP, true,
                   [this](std::size_t colonne, std::size_t) { return TexteTotalACP(colonne); });
  v->addWidget(ZemPanelAHE, 1);
  // The complement of service.
  auto* complement = new QGroupBox(
      VersQString(Traduire("FicAffInfosProfesseurEnseignementComplement")),
      PanelInfosProfesseurEnseignement);
  complement->setObjectName(QStringLiteral("ZemPanelComplementService"));
  auto* gc = new QGridLayout(complement);
  ComboBoxEtablissementVS = new TXebsSkinComboBox(complement);
  ComboBoxEtablissementVS->setObjectName(QStringLiteral("ComboBoxEtablissementVS"));
  PanelDureeServiceComplementaire = new TXebsSkinEdit(complement);
  PanelDureeServiceComplementaire->setObjectName(QStringLiteral("PanelDureeServiceComplementaire"));
  gc->addWidget(new QLabel(VersQString(Traduire("FicAffInfosProfesseurEnseignementEtablissementVS")),
                           complement),
                0, 0);
  gc->addWidget(FI::ChampAvecBouton(ComboBoxEtablissementVS, BtnEtablissementVS, "BtnEtablissementVS",
                                    [this, puisRemplir] { return puisRemplir(E::ChoisirEtablissementVS(professeur_)); },
                                    remplir),
                0, 1);
  gc->addWidget(new QLabel(VersQString(Traduire("FicAffInfosProfesseurEnseignementDuree")), complement),
                0, 2);
  gc->addWidget(PanelDureeServiceComplementaire, 0, 3);
  v->addWidget(complement);
  // The overtime.
  auto* hsa = new QWidget(PanelInfosProfesseurEnseignement);
  hsa->setObjectName(QStringLiteral("PanelHSA"));
  auto* vs = new QVBoxLayout(hsa);
  LabelHSA = new QLabel(hsa);
  LabelHSA->setObjectName(QStringLiteral("LabelHSA"));
  QFont gras = LabelHSA->font();
  gras.setBold(true);
  LabelHSA->setFont(gras);
  LabelDefinitionHSA = new QLabel(hsa);
  LabelDefinitionHSA->setObjectName(QStringLiteral("LabelDefinitionHSA"));
  LabelDefinitionHSASuite = new QLabel(hsa);
  LabelDefinitionHSASuite->setObjectName(QStringLiteral("LabelDefinitionHSASuite"));
  vs->addWidget(LabelHSA);
  vs->addWidget(LabelDefinitionHSA);
  vs->addWidget(LabelDefinitionHSASuite);
  v->addWidget(hsa);

  // The choices are loaded before the change handlers are attached, so this first filling cannot
  // write to the base.
  RemplirCombos();
  namespace P = WinProfesseur;
  namespace I = WinInfosProfesseur;
  // Attaches to a combo box a handler that writes the value carried by the chosen item, not its
  // rank. The writers act on the current teacher, so AllerAuProfesseur has to succeed first; when
  // it fails, the && leaves the base untouched.
  const auto surChangement = [this](TXebsSkinComboBox* c,
                                    std::function<bool(std::uint32_t)> ecrire) {
    c->OnChange = [this, ecrire](TXebsSkinComboBox& s) {
      if (remplissage_ || s.ItemIndex() < 0) return;
      const auto n = static_cast<std::uint32_t>(s.Valeur(s.ItemIndex()));
      Changer([this, ecrire, n] { return P::AllerAuProfesseur(professeur_) && ecrire(n); });
    };
  };
  surChangement(CBDiscipline, [](std::uint32_t n) {
    // The choice with value 0 is stored as the number of the default discipline.
    // RemplirInfosEnseignementProfesseur makes the reverse conversion when it selects the item.
    return P::ModifierDisciplineProfesseurCourant(n != 0 ? n : UniteTable::NumeroParDefautDe("DISCIPLINE"));
  });
  surChangement(CBFonction, [](std::uint32_t n) {
    // The function, the nature of the post and the support are kept in the teacher's information
    // record, not in the teacher's own. That record must be reached before its field is written.
    return I::AccederInfosProfesseurCourant() && I::ModifierFonctionProfInfosProfesseurCourant(n);
  });
  surChangement(CBNatureSupport, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() && I::ModifierNatureSupportInfosProfesseurCourant(n);
  });
  surChangement(CBStatut, [](std::uint32_t n) { return P::ModifierStatutProfesseurCourant(n); });
  // The narrowing to one byte loses nothing, as RemplirCombos gives this combo box the values 0 to
  // 2.
  surChangement(CBSupport, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() &&
           I::ModifierSupportInfosProfesseurCourant(static_cast<std::uint8_t>(n));
  });
  ComboBoxEtablissementVS->OnChange = [this](TXebsSkinComboBox& s) {
    if (remplissage_ || s.ItemIndex() < 0) return;
    const auto n = static_cast<std::uint32_t>(s.Valeur(s.ItemIndex()));
    // This writer takes the teacher's number itself, so no move to the teacher is needed
    // beforehand.
    Changer([this, n] { return E::ModifierEtablissementVS(professeur_, n); });
  };
  // Gives the two duration fields the same behaviour: the text is converted to minutes when the
  // field is left, then handed to the field's own writer. A field that was entered but not changed
  // writes nothing.
  const auto duree = [this](TXebsSkinEdit* e, bool (*ecrire)(std::uint32_t, std::int32_t)) {
    connect(e, &QLineEdit::editingFinished, this, [this, e, ecrire] {
      if (remplissage_ || !e->isModified()) return;
      // The flag is cleared before writing because editingFinished can come twice for one entry,
      // once from the Enter key and once from the loss of focus. The second one is then ignored.
      e->setModified(false);
      const std::int32_t m = DureeSaisie(DepuisQString(e->text()));
      // A text that is no duration is refused as one out of range.
      Changer([this, ecrire, m] { return ecrire(professeur_, m < 0 ? E::DureeMaximale + 1 : m); });
    });
    // Enter moves on to the next widget in the focus chain, as the Tab key would.
    connect(e, &QLineEdit::returnPressed, this, [e] { if (QWidget* w = e->nextInFocusChain()) w->setFocus(Qt::TabFocusReason); });
  };
  duree(ZemPanelApprt, &E::ModifierQuotiteService);
  duree(PanelDureeServiceComplementaire, &E::ModifierDureeComplementaire);
  // The comment follows the same pattern as the durations but is passed on as typed, without
  // conversion.
  connect(PanelCommentaire, &QLineEdit::editingFinished, this, [this] {
    if (remplissage_ || !PanelCommentaire->isModified()) return;
    PanelCommentaire->setModified(false);
    const std::string t = DepuisQString(PanelCommentaire->text());
    Changer([this, t] { return E::ModifierCommentaire(professeur_, t); });
  });
  // In consultation the two groups with fields are disabled. The lists stay enabled: they accept
  // no typing, and the audience hints remain available.
  if (WinFichier::EnConsultation()) {
    ZemPanelPresentationPoste->setEnabled(false);
    complement->setEnabled(false);
  }
}

std::string TFicheAffichageInfosProfesseurEnseignement::TexteDetail(std::size_t colonne,
                                                                    std::size_t ligne) const {
  // The list may ask for a row that e_ no longer has, since a refill replaces e_ before it sets
  // the new row count.
  if (ligne >= e_.Lignes.size()) return std::string();
  const E::TLigneDetailHeures& l = e_.Lignes[ligne];
  switch (colonne) {
    case 0:
    case 1: {
      TMatiere m{};
      // A subject that cannot be found leaves its code and name blank, while the rest of the row
      // is still painted.
      if (!WinMatiere::Unite().CopierArticle(l.Matiere, &m)) return std::string();
      return colonne == 0 ? m.Code.str() : m.Libelle.str();
    }
    case 2: return l.Libelle;
    case 3: return std::to_string(l.Effectif);
    // Teaching hours go through the formatter for seconds, whereas activities and the complement
    // use TexteDuree. Each value has to stay with its own formatter.
    case 4: return E::TexteDureeSecondes(l.Heures);
    case 5: return E::TexteTaux(l);
    case 6: return E::TexteHeuresPonderation(l);
    default: return std::string();
  }
}

std::string TFicheAffichageInfosProfesseurEnseignement::TexteTotalDetail(std::size_t colonne) const {
  // Without any line, the first cell says there are no teaching hours and the figures are left
  // blank rather than shown as zero. Columns 1 and 3, under the class sizes and the rates, have no
  // total in either case.
  const bool vide = e_.Lignes.empty();
  switch (colonne) {
    case 0:
      return Traduire(vide ? "FicAffInfosProfesseurEnseignementAucuneHeureDEnseignement"
                           : "FicAffInfosProfesseurEnseignementTotalDesHeuresEnseignement");
    case 2: return vide ? std::string() : E::TexteDureeSecondes(e_.TotalHeures);
    case 4: return vide ? std::string() : E::TexteDureeSecondes(e_.TotalPonderation);
    default: return std::string();
  }
}

std::string TFicheAffichageInfosProfesseurEnseignement::TexteACP(std::size_t colonne,
                                                                 std::size_t ligne) const {
  if (ligne >= e_.ACP.size()) return std::string();
  // The list holds link numbers, not texts: the label and the duration of an activity are looked
  // up from its link when the cell is painted.
  const std::uint32_t lien = e_.ACP[ligne];
  return colonne == 0 ? E::LibelleACP(lien) : E::TexteDuree(E::DureeACP(lien));
}

std::string TFicheAffichageInfosProfesseurEnseignement::TexteTotalACP(std::size_t colonne) const {
  if (colonne == 0)
    return Traduire(e_.ACP.empty() ? "FicAffInfosProfesseurEnseignementAucuneActivitéComplémentaire"
                                   : "FicAffInfosProfesseurEnseignementTotalDesHeuresComplémentaires");
  // The total comes from a calculation for the teacher, not from adding up the rows shown above
  // it.
  return e_.ACP.empty() ? std::string() : E::TexteDuree(E::AHEEtDecharge(professeur_));
}

void TFicheAffichageInfosProfesseurEnseignement::AppliquerTaille(const TypeTailleAffichage& taille) {
  // The painted cells use the canvas font and not the widget's, so the point size is set on both.
  // It is kept at 1 or more, because Qt does not accept a point size of zero or less.
  taille_ = taille;
  const std::size_t t = IndiceTaille(taille);
  const auto regler = [&taille, t](TXeSkinListe& l, const auto& colonnes) {
    QFont police = l.font();
    police.setPointSize(std::max(taille.TaillePolice, 1));
    l.setFont(police);
    l.GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
    l.SetDefaultRowHeight(taille.HauteurLigne);
    for (const TColonneFiche& c : colonnes) l.SetLargeurColonneParNom(c.Nom, c.Largeurs[t]);
  };
  regler(*ListeDetailHeures, ColonnesDetail);
  regler(*ListeTotaliteHeures, ColonnesTotalDetail);
  // The table gives column "8" zero widths, so this must follow the call that applies the table,
  // which would otherwise leave the label invisible. At size 3 the width is 70 + 150 + 120 + 2,
  // that is 342.
  ListeTotaliteHeures->SetLargeurColonneParNom(
      "8", ColonnesDetail[0].Largeurs[t] + ColonnesDetail[1].Largeurs[t] + ColonnesDetail[2].Largeurs[t] + 2);
  regler(*ListeAHEProfesseur, ColonnesACP);
  regler(*ListeTotaliteAHEProfesseur, ColonnesTotalACP);
  // The layout comes last, as it measures lists whose fonts, row heights and column widths must
  // already be set.
  DisposerListes();
}

void TFicheAffichageInfosProfesseurEnseignement::DisposerListes() {
  // The detail scrolls once it has a row; the panel is as wide as the
  // list needs and as high as its rows and the totals, within its group.
  ListeDetailHeures->SetScrollBars(e_.Lignes.empty() ? TScrollStyle::ssNone : TScrollStyle::ssVertical);
  // The activities scroll from two rows on, and the scroll bars are settled before any width or
  // height is measured.
  ListeAHEProfesseur->SetScrollBars(e_.ACP.size() > 1 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
  for (TXeSkinListe* t : {ListeTotaliteHeures, ListeTotaliteAHEProfesseur})
    t->setFixedHeight(t->HauteurNecessaire());
  const auto disposer = [](QWidget& panneau, TXeSkinListe& liste, TXeSkinListe& totaux) {
    // Both lists take the wider of the two widths, so that the totals remain aligned with the list
    // above.
    const int largeur = std::max(liste.LargeurNecessaire(), totaux.LargeurNecessaire());
    liste.setFixedWidth(largeur);
    totaux.setFixedWidth(largeur);
    liste.setMaximumHeight(liste.HauteurNecessaire());
    // The list can shrink to about two rows, but is never forced taller than its content. With a
    // row height of 18 the floor is 2 * 19 + 2 = 40, or the height needed if that is smaller.
    liste.setMinimumHeight(std::min(liste.HauteurNecessaire(), 2 * (liste.GetDefaultRowHeight() + 1) + 2));
    panneau.setFixedWidth(largeur);
    // The cap keeps the totals directly under the last row when the group is taller than the two
    // lists together.
    panneau.setMaximumHeight(liste.HauteurNecessaire() + totaux.HauteurNecessaire());
  };
  disposer(*PanelListeHeures, *ListeDetailHeures, *ListeTotaliteHeures);
  disposer(*PanelAHEProfesseur, *ListeAHEProfesseur, *ListeTotaliteAHEProfesseur);
}

// The choices are reloaded at every refill, so an entry added from a selection window can be
// selected straight away.
void TFicheAffichageInfosProfesseurEnseignement::RemplirCombos() {
  FI::RemplirCombo(*CBDiscipline, "DISCIPLINE", 3, "FicAffInfosProfesseurIdentAucune", true,
                   [](std::uint32_t n) { return WinDiscipline::NomEtLibelleDiscipline(n, "   "); });
  FI::RemplirCombo(*CBFonction, "FONCTIONPROF", 3, "FicAffInfosProfesseurIdentAucune", false, {});
  FI::RemplirCombo(*CBNatureSupport, "NATURESUPPORT", 3, "FicAffInfosProfesseurIdentAucune", false,
                   {});
  FI::RemplirCombo(*CBStatut, "STATUT", 4, nullptr, false, {});
  CBSupport->Vider();
  // The values 0, 1 and 2 equal the ranks of the items. The refill relies on this when it passes
  // the stored support directly as an item index.
  CBSupport->AjouterElement(Traduire("WinAffVSProfesseurPrincipal"), 0);
  CBSupport->AjouterElement(Traduire("WinAffVSProfesseurSecondaire"), 1);
  CBSupport->AjouterElement(Traduire("WinAffVSProfesseurGele"), 2);
  FI::RemplirCombo(*ComboBoxEtablissementVS, "ETABLISSEMENTVS", 3, "FicAffInfosProfesseurIdentAucun",
                   false, {});
}

// Runs a write, then shows what the base now holds. The refill happens whatever the write
// returned, so a refused value gives way to the stored one in its field.
void TFicheAffichageInfosProfesseurEnseignement::Changer(const std::function<bool()>& ecrire) {
  {
    // The guards cover the writing alone: the current positions in both tables are put back before
    // the refill starts its own reading.
    TGardePosition gp(WinProfesseur::Unite());
    TGardePosition gi(WinInfosProfesseur::Unite());
    ecrire();
  }
  RemplirInfosEnseignementProfesseur(professeur_);
  // The neighbouring list may show the value just changed, so it is refreshed too when there is
  // one.
  if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(2).Liste) l->Actualiser(0);
}

void TFicheAffichageInfosProfesseurEnseignement::RemplirInfosEnseignementProfesseur(
    std::uint32_t professeur) {
  professeur_ = professeur;
  // Set before any field is touched and cleared on the last line, so that the changes made in
  // between are not taken for the user's.
  remplissage_ = true;
  e_ = E::CalculerEnseignement(professeur);
  // Both records start zeroed. With teacher 0, or one that is not found, they stay so, and the
  // fields show empty or default values instead of the previous teacher's.
  TProfesseur p{};
  TInfosProfesseur i{};
  std::string quotite;
  {
    TGardePosition gp(WinProfesseur::Unite());
    TGardePosition gi(WinInfosProfesseur::Unite());
    if (professeur != 0 && WinProfesseur::AllerAuProfesseur(professeur)) {
      // The records are copied out of the table buffers while the guards hold, because the buffers
      // follow the current position, which is put back at the end of this block.
      p = *WinProfesseur::Unite().Tampon();
      quotite = WinProfesseur::TexteQuotiteServiceProfesseurCourant();
      // A teacher may have no information record; the zeroed copy then shows support 0, the
      // principal one.
      if (WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur))
        i = *WinInfosProfesseur::Unite().Tampon();
    }
  }
  RemplirCombos();
  // The default discipline is shown as the choice with value 0, the counterpart of the conversion
  // made when the field is written.
  FI::SelectionnerCombo(*CBDiscipline,
                        p.Discipline == UniteTable::NumeroParDefautDe("DISCIPLINE") ? 0 : p.Discipline);
  FI::SelectionnerCombo(*CBFonction, i.FonctionProf);
  FI::SelectionnerCombo(*CBNatureSupport, i.NatureSupport);
  FI::SelectionnerCombo(*CBStatut, p.Statut);
  // A status that matches no item falls back to the first one, provided the list has any.
  if (CBStatut->ItemIndex() < 0 && CBStatut->count() > 0) CBStatut->SetItemIndex(0);
  // A stored 1 selects the second item; a value above 2 selects nothing.
  CBSupport->SetItemIndex(i.Support <= 2 ? i.Support : -1);
  FI::SelectionnerCombo(*ComboBoxEtablissementVS, p.EtablissementVS);
  ZemPanelApprt->setText(VersQString(quotite));
  PanelCommentaire->setText(VersQString(p.Commentaire.str()));
  PanelDureeServiceComplementaire->setText(VersQString(E::TexteDuree(p.DureeComplementaireService)));
  // A duration can be typed once an establishment is chosen. Rank 0 is the entry for none and -1
  // means no selection, so both disable the field.
  PanelDureeServiceComplementaire->setEnabled(ComboBoxEtablissementVS->ItemIndex() > 0);
  // The fields start out unmodified, so leaving one without typing does not write back the text
  // placed here.
  for (TXebsSkinEdit* e : {ZemPanelApprt, PanelCommentaire, PanelDureeServiceComplementaire})
    e->setModified(false);
  // The detail, the activities and their totals, painted from the
  // computation; the lists laid out for their rows.
  ListeDetailHeures->InitialiserLignes(static_cast<int>(e_.Lignes.size()), 0, 0);
  ListeAHEProfesseur->InitialiserLignes(static_cast<int>(e_.ACP.size()), 0, 0);
  // Without activities the panel with both lists is hidden, while the titled group around it
  // stays.
  PanelAHEProfesseur->setVisible(!e_.ACP.empty());
  DisposerListes();
  for (TXeSkinListe* l : {ListeDetailHeures, ListeTotaliteHeures, ListeAHEProfesseur, ListeTotaliteAHEProfesseur})
    l->Invalider();
  // The overtime.
  LabelHSA->setText(VersQString(E::TexteHSA(E::HeuresSupplementaires(professeur))));
  LabelDefinitionHSA->setText(VersQString(Traduire("FicAffInfosProfesseurEnseignementHSA")));
  LabelDefinitionHSASuite->setText(VersQString(E::TexteDefinitionHSASuite(e_)));
  remplissage_ = false;
}

namespace FicAffInfosProfesseurEnseignement {

// Both conditions are needed: Fiche can still be set after the host widget, and the panel inside
// it, have been destroyed.
bool FicheEnseignementAffichee() { return Fiche != nullptr && hoteEnseignement; }

void AfficherFicheEnseignement(QWidget* panneau) {
  // A sheet already shown stays where it is, even if another host is given. To move it, the caller
  // must hide it first, as the display does on a tab change.
  if (FicheEnseignementAffichee()) return;
  // Reached with a sheet when its host has disappeared; that sheet is dropped and a complete new
  // one is built.
  delete Fiche;
  Fiche = new TFicheAffichageInfosProfesseurEnseignement;
  hoteEnseignement = panneau;
  QWidget* p = Fiche->PanelInfosProfesseurEnseignement;
  // The panel is hidden while it changes parent and takes its size, then shown once in its final
  // state. It is still without a teacher here, so the caller follows with
  // ActualiserFicheEnseignement.
  p->hide();
  p->setParent(panneau);
  // The host's layout is created the first time and reused afterwards, since a widget accepts a
  // single layout.
  if (!panneau->layout()) {
    auto* l = new QVBoxLayout(panneau);
    l->setContentsMargins(5, 5, 5, 5);
  }
  panneau->layout()->addWidget(p);
  Fiche->AppliquerTaille(tailleEnseignement);
  p->show();
}

void DefinirTaille(const TypeTailleAffichage& taille) {
  // The size is kept even when no sheet exists, so that the next one built starts with it.
  tailleEnseignement = taille;
  if (Fiche) Fiche->AppliquerTaille(taille);
}

void MasquerFicheEnseignement() {
  if (!Fiche) return;
  TFicheAffichageInfosProfesseurEnseignement* f = Fiche;
  // The pointer is cleared first, so from here on the sheet counts as not shown and calls meant
  // for it do nothing.
  Fiche = nullptr;
  hoteEnseignement = nullptr;
  f->PanelInfosProfesseurEnseignement->hide();
  // Back under the sheet, the panel is destroyed with it and not left in the host.
  f->PanelInfosProfesseurEnseignement->setParent(f);
  // The deletion waits for the event loop, because this can be called while one of the sheet's own
  // handlers is still running.
  f->deleteLater();
}

void ActualiserFicheEnseignement(std::uint32_t professeur) {
  // Without a sheet this does nothing, so the display can call it whichever tab is shown.
  if (Fiche) Fiche->RemplirInfosEnseignementProfesseur(professeur);
}

void Initialiser() { Traduction::AjouterTextes(TextesFicheEnseignement); }

void Finaliser() {
  // The deletion is immediate here rather than left to the event loop, and accepts a null pointer.
  delete Fiche;
  Fiche = nullptr;
  hoteEnseignement = nullptr;
}

}  // namespace FicAffInfosProfesseurEnseignement
}  // namespace zem
