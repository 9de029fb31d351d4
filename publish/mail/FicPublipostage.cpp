/*
 * Runs a mail merge: the user picks a template for each kind of recipient, then previews, prints,
 * or prints and mails the letters. RemplirListe builds lignes_, the entries behind the list, and
 * the ticks or the selection made there decide whether the action buttons are enabled. Those
 * buttons first go through PreparerDestinataires, which passes the chosen templates to infos_ and
 * has it build the recipients. Printing and mailing then share Publiposter, which composes each
 * letter and hands it to the action. The preview composes through the same function,
 * ComposerPourDestinataire.
 */
#include "publish/mail/FicPublipostage.h"

#include <QLabel>
#include <QShowEvent>

#include <algorithm>
#include <bit>
#include <memory>

#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "print/framework/FicDialoguePublipostage.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/vclprint.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/mail/CourrierHTML.h"
#include "publish/mail/FicApercuCourrier.h"
#include "publish/mail/FrameChoixDestinatairePublipostage.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesPublipostage[] = {
    {"FicPublipostageTitre", "Publipostage par courrier"},
    {"FicPublipostageImprimante", "Imprimante :"},
    {"FicPublipostageNCopies", "Nombre de copies :"},
    {"FicPublipostageConfigurer", "Configurer"},
    {"FicPublipostageImprimer", "Imprimer"},
    {"FicPublipostageFermer", "Fermer"},
    {"FicPublipostageApercu", "Aperçu"},
    {"FicPublipostageImprimerMailer", "Imprimer et mailer"},
    {"FicPublipostageTitreLettreType", "Lettres types"},
    {"FicPublipostageTypeTitreProfesseur", "Lettres aux professeurs"},
    {"FicPublipostageTypeTitreResponsable", "Lettres aux responsables"},
    {"FicPublipostageTypeTitreEleve", "Lettres aux élèves"},
    {"FicPublipostageAucuneLettreType", "Aucune lettre type ne correspond à ce publipostage."},
    {"FicPublipostageAucunDestinataire", "Aucun destinataire ne correspond à votre choix."},
    {"FicPublipostageAucunDestinataireAvecMail",
     "Aucun destinataire n'a d'adresse e-mail : rien ne peut être envoyé par e-mail."},
    {"FicPublipostageEnCours", "Publipostage en cours..."},
    {"FicPublipostageErreurMailMessage", "Le courrier de %s (%s) n'a pu être envoyé.%s"},
    {"FicPublipostageErreurMailTitre", "Envoi de mail"},
    // A recipient whose template could not be read gets nothing.
    {"FicPublipostageLettreTypeIllisible",
     "La lettre type n'a pu être lue : rien n'a été imprimé ni envoyé pour :"},
};

constexpr int HauteurLigneModele = 19, LargeurColonne = 200;
constexpr const char* NomColonne = "LibelleLettreType";

// The heading rows' Numero: the kind with all bits inverted.
std::uint32_t NumeroTitre(std::uint8_t genre) { return ~static_cast<std::uint32_t>(genre); }

// The list's order: by kind, headings first, then by rank.
bool AvantDansListe(const TLigneModeleCourrier& a, const TLigneModeleCourrier& b) {
  if (a.GenreDestinataire != b.GenreDestinataire) return a.GenreDestinataire < b.GenreDestinataire;
  // EstTitre is 1 on a heading and 0 on a template, so the greater value goes first.
  if (a.EstTitre != b.EstTitre) return a.EstTitre > b.EstTitre;
  return a.Rang < b.Rang;
}

TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(VersQString(nom));
  b->SetCaption(Traduire(cle));
  return b;
}

QLabel* Etiquette(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(VersQString(nom));
  return l;
}

void Informer(const std::string& texte, const std::string& titre = "") {
  TBoutonsMessage ok;
  ok.Inclure(mdbOk);
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, ok);
}

// Answers -1 when the dialog is cancelled, 0 to print every letter and mail those that can be, 1
// to mail and print only for recipients without an address.
int ChoisirModeParDialogue(std::uint8_t genre, bool avecImpression, bool plusieurs) {
  bool mailPuisImpression = false;
  const bool ok = FicDialoguePublipostage::Executer(
      true,
      [&](TFicheDialoguePublipostage& d) {
        FicDialoguePublipostage::Configurer(d, genre, avecImpression, plusieurs);
      },
      [&](TFicheDialoguePublipostage& d) {
        // The answer is copied out here, while the dialog's form is at hand; it counts only if the
        // dialog was accepted.
        mailPuisImpression = FicDialoguePublipostage::MailPuisImpression(d);
      });
  if (!ok) return -1;
  return mailPuisImpression ? 1 : 0;
}

}  // namespace

namespace FicPublipostage {

// Answers false when the recipient has no template, when its record or file name is not found,
// when the file does not load, or when the rubrics cannot be applied. In that last case the
// template is already in the letter, so callers must test the result before they show, print or
// send it.
bool ComposerPourDestinataire(TWinCourrier& lettre, TRubriquesCourrierZEM& rubriques,
                              TDestinataire& destinataire) {
  std::string nom;
  {
    // AllerA moves the current record of the template table, which other code shares; the guard
    // covers that move, and the file name is copied out before the block ends.
    TGardePosition garde(WinLettreType::Unite());
    if (destinataire.LettreType <= 0 ||
        !WinLettreType::Unite().AllerA(static_cast<std::uint32_t>(destinataire.LettreType)))
      return false;
    nom = WinLettreType::NomDuFichierLettreTypeCourante();
  }
  if (nom.empty() || !lettre.Charger(nom)) return false;
  rubriques.Configurer(destinataire.Genre(), destinataire.Categorie(), 0);
  return rubriques.Appliquer(lettre, destinataire);
}

void Initialiser() {
  Crochets::Declarer("FicPublipostage::Services", "zem_publish_mail_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, ChoisirModeEnvoi)});
  // Starts from the default services, as Finaliser leaves them. When ChoisirModeEnvoi is empty
  // there, the form asks through its own dialog.
  Services = TServices{};
  Traduction::AjouterTextes(TextesPublipostage);
}

void Finaliser() { Services = TServices{}; }

}  // namespace FicPublipostage

TFichePublipostage::TFichePublipostage(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FichePublipostage"));
  SetCaption(Traduire("FicPublipostageTitre"));
  SetAide(true);
  QWidget* c = Client();
  PanelContainer = new QWidget(c);
  PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  FrameChoix = TXeCustomFrame::Creer<TFrameChoixDestinatairePublipostage>(PanelContainer);
  LabelImprimante = Etiquette(c, "LabelImprimante");
  LabelImprimante->setText(VersQString(Traduire("FicPublipostageImprimante")));
  LabelNomImprimante = Etiquette(c, "LabelNomImprimante");
  LabelNCopie = Etiquette(c, "LabelNCopie");
  LabelNCopie->setText(VersQString(Traduire("FicPublipostageNCopies")));
  ComboBoxNCopie = new TXebsSkinComboBox(c);
  ComboBoxNCopie->setObjectName(QStringLiteral("ComboBoxNCopie"));
  // Item 0 stands for one copy; NombreCopies relies on this order to turn the index back into a
  // number.
  for (int i = 1; i <= 10; ++i) ComboBoxNCopie->AjouterElement(std::to_string(i));
  ComboBoxNCopie->SetItemIndex(0);
  BtnConfigurer = Bouton(c, "BtnConfigurer", "FicPublipostageConfigurer");
  PanelListeInfos = new QWidget(c);
  PanelListeInfos->setObjectName(QStringLiteral("PanelListeInfos"));
  LabelAucuneLettreType = Etiquette(PanelListeInfos, "LabelAucuneLettreType");
  LabelAucuneLettreType->setAlignment(Qt::AlignCenter);
  LabelAucuneLettreType->setWordWrap(true);
  LabelAucuneLettreType->hide();
  ListeModeleCourrier = new TXeSkinListe(PanelListeInfos);
  ListeModeleCourrier->setObjectName(QStringLiteral("ListeModeleCourrier"));
  BtnApercu = Bouton(c, "BtnApercu", "FicPublipostageApercu");
  BtnImprimer = Bouton(c, "BtnImprimer", "FicPublipostageImprimer");
  BtnImprimerMailer = Bouton(c, "BtnImprimerMailer", "FicPublipostageImprimerMailer");
  BtnFermer = Bouton(c, "BtnFermer", "FicPublipostageFermer");
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;
  BtnFermer->setFocus();
  connect(BtnConfigurer, &QPushButton::clicked, this, [this] { BtnConfigurerClick(); });
  connect(BtnApercu, &QPushButton::clicked, this, [this] { BtnApercuClick(); });
  connect(BtnImprimer, &QPushButton::clicked, this, [this] { BtnImprimerClick(); });
  connect(BtnImprimerMailer, &QPushButton::clicked, this, [this] { BtnImprimerMailerClick(); });
  // Loaded before any list is filled: the width of this image sets the room kept for ticks in
  // RemplirListe.
  coche_ = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
  AfficherImprimante();
  // While the panel is hidden, Disposer gives it no height and the list moves up.
  PanelContainer->hide();
  SetClientSize(460, 420);
}

TFichePublipostage::~TFichePublipostage() = default;

// An index of -1, or one beyond the list of printers, leaves the label empty.
void TFichePublipostage::AfficherImprimante() {
  TZemPrinter& imprimante = ZemPrinter();
  const int i = imprimante.GetPrinterIndex();
  const auto& noms = imprimante.GetPrinters();
  LabelNomImprimante->setText(
      i >= 0 && static_cast<std::size_t>(i) < noms.size() ? VersQString(noms[static_cast<std::size_t>(i)])
                                                           : QString());
}

// The choice returns to 0 before the frame receives the callback that changes it. Disposer comes
// last because RemplirListe sets the height of the list's panel, which the layout then reads.
void TFichePublipostage::Initialiser(TInfosPublipostage* infos) {
  infos_ = infos;
  source_ = partie_ = 0;
  FrameChoix->Proposer(infos_, [this](int source, int partie) { ChoixDestinataires(source, partie); });
  RemplirListe();
  aide_ = infos_ && infos_->MultiGenre ? "MFichePublipostageMultiDestinataire"
                                       : "MFichePublipostageMonoDestinataire";
  Disposer();
}

// The choice is only kept; the recipients are built from it at the next click on an action button.
void TFichePublipostage::ChoixDestinataires(int source, int partie) {
  source_ = source;
  partie_ = partie;
}

// Can run again for another merge: the entries, the columns and the handlers are all set anew. The
// painting and selection handlers read lignes_ when they are called, so each checks its index
// against the current size.
void TFichePublipostage::RemplirListe() {
  // Done before the walk, which keeps a template only if its FichierPresent is set.
  WinCourrier::VerifierFichiersLettresType();
  lignes_.clear();
  const std::uint8_t genres = infos_ ? infos_->GenresDestinataires : 0;
  const std::uint8_t categorie = infos_ ? infos_->Categorie : 0;
  // 0 means that no default template has been met yet.
  std::uint32_t numeroRetenu = 0;
  std::uint8_t genreRetenu = 0;
  std::uint32_t rang = 0;
  {
    TGardePosition garde(WinLettreType::Unite());
    WinLettreType::ParcourirLettresType(WinLettreType::IndexGenre, [&] {
      // Counts each record walked, even those rejected below, so the ranks keep the index's order
      // within a kind, possibly with gaps.
      ++rang;
      const TLettreType& l = *WinLettreType::Unite().Tampon();
      // GenresDestinataires holds one bit per kind: the value 5 (binary 101) lets kinds 0 and 2
      // through and stops kind 1. Testing for a kind above 2 first bounds the shift and leaves
      // only kinds that have a heading text.
      if (l.TypeDestinataire > 2 || (genres & (1u << l.TypeDestinataire)) == 0 ||
          l.Categorie != categorie || !l.FichierPresent)
        return false;
      // The heading is added with the first template kept for its kind, so a kind without
      // templates has no heading.
      const bool titre = std::any_of(lignes_.begin(), lignes_.end(), [&](const auto& x) {
        return x.EstTitre && x.GenreDestinataire == l.TypeDestinataire;
      });
      if (!titre) lignes_.push_back({NumeroTitre(l.TypeDestinataire), 0, l.TypeDestinataire, 0, 1, 0});
      const std::uint8_t defaut = l.EstDefaut ? 1 : 0;
      // The default template of a kind starts ticked, which matters when several kinds are
      // offered; otherwise the list's selection decides.
      lignes_.push_back({WinLettreType::Unite().NumeroCourant(), rang, l.TypeDestinataire, defaut, 0,
                         defaut});
      // The guardians' default is preferred to the students'.
      if (defaut && (numeroRetenu == 0 || (genreRetenu == GenreEleve &&
                                           l.TypeDestinataire == GenreResponsable))) {
        // The first default met is kept, except that a guardians' default replaces a students'
        // one: whichever of the two comes first, the guardians' remains. Only the list with a
        // single choice uses it.
        numeroRetenu = WinLettreType::Unite().NumeroCourant();
        genreRetenu = l.TypeDestinataire;
      }
      return false;
    });
  }
  // The sort must come before the list is set up, because the handlers below find an entry by its
  // position in lignes_.
  std::stable_sort(lignes_.begin(), lignes_.end(), AvantDansListe);
  // Headings are left out, so a merge without templates counts 0 and shows the text in place of
  // the list.
  const int gardes = static_cast<int>(std::count_if(lignes_.begin(), lignes_.end(),
                                                     [](const auto& x) { return !x.EstTitre; }));
  const bool aucune = gardes == 0;
  for (TXebsSkinButton* b : {BtnApercu, BtnImprimer, BtnImprimerMailer}) b->setEnabled(!aucune);
  ListeModeleCourrier->setVisible(!aucune);
  LabelAucuneLettreType->setVisible(aucune);
  LabelAucuneLettreType->setText(VersQString(aucune ? Traduire("FicPublipostageAucuneLettreType") : ""));

  TXeSkinListe& l = *ListeModeleCourrier;
  // Without this, filling the list a second time would add its column again.
  l.SupprimerColonnes();
  l.SetXeSkinData(Habillage(1));
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetDefaultRowHeight(HauteurLigneModele);
  TZemOptions zem;
  l.SetZemOptions(zem);
  TListOptions options = l.GetOptions();
  for (TListOption o : {goFixedHorzLine, goHorzLine}) options.Inclure(o);
  l.SetOptions(options);
  const bool multi = infos_ && infos_->MultiGenre;
  l.AjouterColonne(
      NomColonne, LargeurColonne,
      [](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& c = liste.Canvas();
        c.Police.setBold(true);
        c.EcrireTexteCellule(r, 0, 5, Traduire("FicPublipostageTitreLettreType"), DT_CENTER);
      },
      nullptr,
      [this, multi](TZemCustomList& liste, int, int ligne, TListZemDrawState etat, const QRect& r) {
        // Turns a list row into an entry: with one fixed row, row 1 is entry 0. The title row and
        // any row beyond the entries are not painted here.
        const int k = ligne - liste.FixedRows();
        if (k < 0 || k >= static_cast<int>(lignes_.size())) return;
        const TLigneModeleCourrier& x = lignes_[static_cast<std::size_t>(k)];
        TCanevas& c = liste.Canvas();
        const bool choisie = etat.Contient(gdSelected);
        if (x.EstTitre) {
          // In the order of the kinds' numbers; the remainder by 3 keeps the index inside the
          // array.
          static const char* const Cles[3] = {"FicPublipostageTypeTitreProfesseur",
                                              "FicPublipostageTypeTitreResponsable",
                                              "FicPublipostageTypeTitreEleve"};
          // A selected row keeps the colours already set for it.
          if (!choisie) {
            c.CouleurPinceau = TXeSkinListe::JeuxCouleursDeListe(&liste).Couleurs[5];
            c.CouleurPolice = clBlack;
          }
          c.Police.setBold(true);
          c.EcrireTexteCellule(r, 10, 4, Traduire(Cles[x.GenreDestinataire % 3]), DT_LEFT);
          return;
        }
        if (!choisie) c.CouleurPolice = clBlack;
        QRect texte = r;
        if (multi) {
          // The room is kept on each template row, ticked or not, so that the labels line up. An
          // image 16 pixels wide gives 26, with the tick 5 pixels from the left edge.
          const int place = coche_.width() + 10;
          c.EcrireTexteCellule(QRect(r.left(), r.top(), place, r.height()), 0, 0, "", DT_LEFT);
          if (x.Selectionne)
            c.DessinerImage(QPoint(r.left() + (place - coche_.width()) / 2,
                                   r.top() + (r.height() - coche_.height()) / 2),
                            coche_);
          texte.setLeft(r.left() + place);
        }
        c.EcrireTexteCellule(texte, 10, 4, WinLettreType::LibelleLettreType(x.Numero), DT_LEFT);
      },
      multi ? TProcEditionColonne([this](TZemCustomList& liste, int, int ligne, bool& continuer,
                                         TypeToucheDeValidation&) {
        // The edit serves as a click only: it goes no further and toggles the tick. The row is
        // turned into the number from 1 that BasculerLettreType expects.
        continuer = false;
        BasculerLettreType(ligne - liste.FixedRows() + 1);
      })
            : TProcEditionColonne(),
      "");
  l.SetRowCount(1);
  // The code counts on exactly one fixed row: entry k of lignes_ is row k + 1, both when the
  // default is selected below and when the selection is read back.
  l.SetFixedRows(1);
  l.InitialiserLignes(static_cast<int>(lignes_.size()), 0, 0);
  l.GetLibelleExtraction()->SetCaption(std::to_string(gardes));
  l.ListeInterne()->SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  l.ListeInterne()->SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  // Refusing headings here means that a selected line is a template, never a title.
  l.SurRequeteSelection = [this](TZemCustomList& liste, TListCoord cellule) {
    const int k = cellule.Y - liste.FixedRows();
    return k >= 0 && k < static_cast<int>(lignes_.size()) &&
           !lignes_[static_cast<std::size_t>(k)].EstTitre;
  };
  l.SurSelection = [this](TZemCustomList&) { ListeModeleCourrierSurSelection(); };
  if (!multi && numeroRetenu != 0)
    for (std::size_t k = 0; k < lignes_.size(); ++k)
      if (!lignes_[k].EstTitre && lignes_[k].Numero == numeroRetenu)
        l.SelectionnerLigne(static_cast<int>(k) + 1);
  // Called directly because ticks set from the defaults pass through no selection handler.
  EtatBoutons();
  l.SetLargeurColonneParNom(NomColonne, std::max(l.LargeurRestanteColonne(1), LargeurColonne));
  // The title row counts too: nine entries make ten lines and get the fixed height of 15 rows, 285
  // pixels. A shorter list gets the height it needs, but no less than four rows, 76 pixels.
  const int lignes = static_cast<int>(lignes_.size()) + 1;
  PanelListeInfos->resize(PanelListeInfos->width(),
                          lignes >= 10 ? 15 * HauteurLigneModele
                                       : std::max(l.HauteurNecessaire(), 4 * HauteurLigneModele));
}

// Takes a line number from 1 and keeps at most one tick per kind after a click. Clicking the
// ticked template removes its tick, leaving that kind without a letter.
void TFichePublipostage::BasculerLettreType(int ligne) {
  if (ligne < 1 || ligne > static_cast<int>(lignes_.size())) return;
  TLigneModeleCourrier& x = lignes_[static_cast<std::size_t>(ligne - 1)];
  if (x.EstTitre) return;
  // Read before the loop, which clears this entry along with the others of its kind.
  const std::uint8_t avant = x.Selectionne;
  for (TLigneModeleCourrier& y : lignes_)
    if (!y.EstTitre && y.GenreDestinataire == x.GenreDestinataire) y.Selectionne = 0;
  x.Selectionne = avant ? 0 : 1;
  ListeModeleCourrier->Invalider();
  EtatBoutons();
}

void TFichePublipostage::ListeModeleCourrierSurSelection() { EtatBoutons(); }

// With several kinds, one ticked template is enough, and a kind may stay without any; with a
// single kind, exactly one line must be selected. A list without templates turns the buttons off
// in both cases.
void TFichePublipostage::EtatBoutons() {
  bool actif = false;
  if (infos_ && infos_->MultiGenre)
    actif = std::any_of(lignes_.begin(), lignes_.end(),
                        [](const auto& x) { return !x.EstTitre && x.Selectionne; });
  else
    actif = ListeModeleCourrier->NombreLignesSelectionnees() == 1;
  if (!std::any_of(lignes_.begin(), lignes_.end(), [](const auto& x) { return !x.EstTitre; }))
    actif = false;
  for (TXebsSkinButton* b : {BtnApercu, BtnImprimer, BtnImprimerMailer}) b->setEnabled(actif);
}

// Returns the number of recipients built, and the callers stop on 0. The user is told when the
// choice matches nobody; without a merge, 0 comes back silently.
int TFichePublipostage::PreparerDestinataires() {
  if (!infos_) return 0;
  // The templates of an earlier click are forgotten first, or one unticked since then would still
  // be used.
  infos_->ViderLettresTypes();
  if (infos_->MultiGenre) {
    for (const TLigneModeleCourrier& x : lignes_)
      if (!x.EstTitre && x.Selectionne)
        infos_->ChoisirLettreType(x.GenreDestinataire, static_cast<std::int32_t>(x.Numero));
  } else if (ListeModeleCourrier->NombreLignesSelectionnees() == 1) {
    const int k = ListeModeleCourrier->LigneSelectionnee(1) - 1;
    if (k >= 0 && k < static_cast<int>(lignes_.size())) {
      const TLigneModeleCourrier& x = lignes_[static_cast<std::size_t>(k)];
      infos_->ChoisirLettreType(x.GenreDestinataire, static_cast<std::int32_t>(x.Numero));
    }
  }
  const int n = infos_->Construire(source_, partie_);
  if (n == 0) Informer(Traduire("FicPublipostageAucunDestinataire"));
  return n;
}

// An index of -1, when nothing is chosen, gives 0 and is raised to one copy.
int TFichePublipostage::NombreCopies() const { return std::max(ComboBoxNCopie->ItemIndex() + 1, 1); }

void TFichePublipostage::BtnConfigurerClick() {
  TZemPrinterSetup().Execute();
  // Done whatever the dialog answered, since the printer's name is simply read again.
  AfficherImprimante();
}

void TFichePublipostage::BtnApercuClick() {
  // The button is tested first, so that a call made while it is off builds no recipients and shows
  // no message.
  if (!BtnApercu->isEnabled() || PreparerDestinataires() == 0) return;
  TFicheApercuCourrier apercu(this);
  apercu.Initialiser(infos_);
  apercu.ShowModal();
}

// One copy that comes out is enough to count the letter as printed: with three copies asked and
// one failed, the answer is true. The letter is archived once, whatever the number of copies, and
// a failure to save it does not change the answer.
bool TFichePublipostage::ImprimerEtArchiver(TWinCourrier& lettre, TDestinataire& destinataire) {
  bool imprime = false;
  for (int i = 0; i < NombreCopies(); ++i)
    if (lettre.ImprimerSurImprimante()) imprime = true;
  if (!imprime) return false;
  std::string nom;
  // The record is created only after the file is saved, so it always has a file name to carry; at
  // most 12 characters of that name are kept.
  if (lettre.EnregistrerCourrierEnvoye(destinataire.Genre(), nom)) {
    const std::uint32_t modele =
        destinataire.LettreType > 0 ? static_cast<std::uint32_t>(destinataire.LettreType) : 0;
    WinCourrierEnvoye::CreerCourrierEnvoye(destinataire.Genre(), infos_->Categorie,
                                           destinataire.Ressource, Now(), "", nom.substr(0, 12),
                                           modele);
  }
  return true;
}

// One message for the whole run, with a name on each line, rather than one message per recipient;
// nothing appears when the list is empty.
void TFichePublipostage::SignalerIllisibles(const std::vector<std::string>& noms) {
  if (noms.empty()) return;
  std::string texte = Traduire("FicPublipostageLettreTypeIllisible");
  for (const std::string& n : noms) texte += "\\crlf\\" + n;
  Informer(texte);
}

// n must be the count PreparerDestinataires has just returned, since each recipient is used
// without a null test. A single letter and a single set of rubrics serve the whole run and are
// composed again each time, so envoyer must finish with the letter before it returns.
void TFichePublipostage::Publiposter(int n, const std::function<void(TWinCourrier&, TDestinataire&,
                                                                    const std::string&)>& envoyer) {
  TWinCourrier lettre(nullptr, true);
  TRubriquesCourrierZEM rubriques;
  std::vector<std::string> illisibles;
  {
    // The block closes the waiting window before the list of unreadable letters is shown.
    TXePatienceOptions options;
    options.Inclure(XePOChiffreProgression);
    std::unique_ptr<TFenetrePatience> patience =
        Patience::CreerFenetrePatience(Traduire("FicPublipostageEnCours"), options);
    patience->SetValeurMax(n);
    TAffichagePatience affichage(*patience);
    Patience::TTraitementEnCours traitement;
    for (int i = 0; i < n; ++i) {
      TDestinataire& d = *infos_->Destinataire(i);
      std::string nom;
      d.Nom(nom);
      // A letter not composed for him would be another's.
      if (FicPublipostage::ComposerPourDestinataire(lettre, rubriques, d))
        envoyer(lettre, d, nom);
      else
        illisibles.push_back(nom);
      // Tested after the recipient is dealt with: an interruption lets the current letter finish,
      // and the names gathered so far are still reported.
      if (patience->EstInterrompu()) break;
      // Moves on for a skipped recipient too, so the bar reaches n at the end of a full run.
      patience->Avancer(1);
    }
  }
  SignalerIllisibles(illisibles);
}

void TFichePublipostage::BtnImprimerClick() {
  // Reset before any early return, so the counters speak of this click only.
  imprimes_ = envoyes_ = 0;
  if (!BtnImprimer->isEnabled()) return;
  const int n = PreparerDestinataires();
  if (n == 0) return;
  Publiposter(n, [this](TWinCourrier& lettre, TDestinataire& d, const std::string&) {
    if (ImprimerEtArchiver(lettre, d)) ++imprimes_;
  });
  // The form closes with OK only if something was printed; otherwise it stays open for another
  // choice.
  if (imprimes_ > 0) SetModalResult(mrOk);
}

// Needs the recipients already built. A negative answer means that nobody has an address or that
// the user gave up, and the caller then sends nothing.
int TFichePublipostage::ChoisirModeEnvoi() {
  if (infos_->NombreDestinatairesAvecMail() == 0) {
    Informer(Traduire("FicPublipostageAucunDestinataireAvecMail"));
    return -1;
  }
  const std::uint8_t genres = infos_->GenresDesDestinataires();
  // One bit per kind again: the value 4 has a single bit and a width of 3, which gives kind 2; the
  // value 6 has two bits, so plusieurs is true and the kind passed is 0.
  const bool plusieurs = std::popcount(static_cast<unsigned>(genres)) > 1;
  const std::uint8_t genre =
      plusieurs || genres == 0 ? 0 : static_cast<std::uint8_t>(std::bit_width(genres) - 1);
  // True when at least one recipient has no address: 7 addresses for 10 recipients leave 3 letters
  // that can only be printed.
  const bool avecImpression = infos_->NombreDestinatairesAvecMail() < infos_->NombreDestinataires();
  return FicPublipostage::Services.ChoisirModeEnvoi
             ? FicPublipostage::Services.ChoisirModeEnvoi(genre, avecImpression, plusieurs)
             : ChoisirModeParDialogue(genre, avecImpression, plusieurs);
}

// The mode and the connection are settled before the first letter, so a cancelled dialog or a
// server that does not answer ends the run with nothing printed. Connecter shows its own message
// in that case.
void TFichePublipostage::BtnImprimerMailerClick() {
  imprimes_ = envoyes_ = 0;
  if (!BtnImprimerMailer->isEnabled()) return;
  const int n = PreparerDestinataires();
  if (n == 0) return;
  const int mode = ChoisirModeEnvoi();
  if (mode < 0) return;
  TCourrierHTML courriel;
  if (!courriel.Connecter()) return;
  Publiposter(n, [&](TWinCourrier& lettre, TDestinataire& d, const std::string& nom) {
    const bool mail = d.AMail();
    // Mode 0 prints for everyone, mode 1 only for those without an address. Printing comes before
    // mailing, so a refused message does not cost the recipient his paper letter.
    if ((mode == 0 || !mail) && ImprimerEtArchiver(lettre, d)) ++imprimes_;
    if (!mail) return;
    // The same message object serves the whole run: its content, address and name are replaced for
    // each recipient.
    lettre.VersCourrierHTML(courriel);
    d.AdresseMail(courriel.AdresseDestinataire);
    // Trims blanks at both ends: for " Ab " the first letter is at 1 and the last at 2, so two
    // characters are kept. A name made of blanks only gives npos and becomes empty, since substr
    // would throw at that position.
    const auto debut = nom.find_first_not_of(' ');
    const auto fin = nom.find_last_not_of(' ');
    courriel.NomDestinataire = debut == std::string::npos ? "" : nom.substr(debut, fin - debut + 1);
    if (courriel.Envoyer()) {
      ++envoyes_;
      return;
    }
    // A refused message is shown at once and the run goes on with the next recipient.
    std::string erreur;
    courriel.MessageErreur(erreur);
    // The third %s receives the line break mark, which puts the server's text on its own line.
    Informer(Format(Traduire("FicPublipostageErreurMailMessage"), courriel.NomDestinataire,
                    courriel.AdresseDestinataire, "\\crlf\\") +
                 erreur,
             Traduire("FicPublipostageErreurMailTitre"));
  });
  // The letters all went through the shared connection, so it is closed once, after the loop, even
  // when the user interrupted the run.
  CourrierHTML::FermerConnexion();
  if (imprimes_ > 0 || envoyes_ > 0) SetModalResult(mrOk);
}

void TFichePublipostage::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // A window can be shown several times; the flag keeps this layout to the first one.
  if (!montre_) XeSkinFormArrondieShow();
}

void TFichePublipostage::XeSkinFormArrondieShow() {
  montre_ = true;
  Disposer();
}

// Stacks the rows from the top at a fixed width, with y as the running position, and ends by
// fitting the form's height to them. It must run again whenever the list's height or the panel's
// visibility changes.
void TFichePublipostage::Disposer() {
  constexpr int Marge = 8, LargeurBouton = 130, HauteurBouton = 26;
  const int l = 460;
  int y = Marge;
  LabelImprimante->setGeometry(Marge, y, 90, 20);
  LabelNomImprimante->setGeometry(Marge + 94, y, l - 2 * Marge - 94 - LargeurBouton - 6, 20);
  BtnConfigurer->setGeometry(l - Marge - LargeurBouton, y - 2, LargeurBouton, HauteurBouton - 2);
  y += 26;
  LabelNCopie->setGeometry(Marge, y, 130, 20);
  ComboBoxNCopie->setGeometry(Marge + 134, y - 2, 60, 22);
  y += 28;
  // isVisibleTo answers as if the form were on screen, so the layout is right even before it is
  // first shown, when isVisible would be false.
  const int haut = PanelContainer->isVisibleTo(this) ? FrameChoix->height() : 0;
  PanelContainer->setGeometry(Marge, y, l - 2 * Marge, haut);
  FrameChoix->setGeometry(0, 0, l - 2 * Marge, haut);
  if (haut > 0) y += haut + 4;
  const int hauteurListe = std::max(PanelListeInfos->height(), 4 * HauteurLigneModele);
  PanelListeInfos->setGeometry(Marge, y, l - 2 * Marge, hauteurListe);
  ListeModeleCourrier->setGeometry(0, 0, l - 2 * Marge, hauteurListe);
  LabelAucuneLettreType->setGeometry(0, 0, l - 2 * Marge, hauteurListe);
  y += hauteurListe + Marge;
  // Four buttons and five margins fill the width: (460 - 40) / 4 gives 105, so they start at 8,
  // 121, 234 and 347, and the last ends at 452, one margin from the edge.
  const int lb = (l - 5 * Marge) / 4;
  int x = Marge;
  for (TXebsSkinButton* b : {BtnApercu, BtnImprimer, BtnImprimerMailer, BtnFermer}) {
    b->setGeometry(x, y, lb, HauteurBouton);
    x += lb + Marge;
  }
  SetClientSize(l, y + HauteurBouton + Marge);
}

}  // namespace zem
