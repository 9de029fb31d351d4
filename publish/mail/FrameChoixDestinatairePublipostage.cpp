/*
 * Builds the radio buttons with which the user picks one source and one part of it for a mail
 * merge, then hands that pair to a callback. Initialiser rebuilds the group box from the merge
 * data: caption first, then the source rows, and under a source of several parts an indented row
 * of part buttons. Nothing records the current choice apart from the buttons' own checked state
 * and their numeric tags, from which ChoixPartie and ChoixSource work out the pair to report.
 * ChargerRessource has to run before Initialiser, because it creates the group box that holds the
 * buttons.
 */
#include "publish/mail/FrameChoixDestinatairePublipostage.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinPartieDeClasse.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The keys must match the literals passed to Traduire below. In the titles, %s receives the label
// from LibelleSupport. The title ending in "des" is completed by AvecRessources, so it cannot
// stand alone.
const Traduction::TTexte TextesFrameChoixDestinataire[] = {
    {"FrameChoixDestinatairePublipostageTitreMonoProfesseurs", "Envoyer un %s aux professeurs"},
    {"FrameChoixDestinatairePublipostageTitreMonoContainerEleves",
     "Envoyer un %s aux élèves ou à leurs responsables des"},
    {"FrameChoixDestinatairePublipostageTitreMonoEleves",
     "Envoyer un %s aux élèves ou à leurs responsables"},
    {"FrameChoixDestinatairePublipostageTitreMonoConseils",
     "Envoyer un %s aux participants des conseils de classe"},
    {"FrameChoixDestinatairePublipostageTitreMultiEleves",
     "Envoyer un %s aux élèves ou à leurs responsables"},
    // A first source of teachers or councils beside the students selected
    // in the students list.
    {"FrameChoixDestinatairePublipostageTitreMulti", "Envoyer un %s aux destinataires"},
    {"FrameChoixDestinatairePublipostageElevesSelection", "Élèves sélectionnés dans la liste des élèves"},
    {"FrameChoixDestinatairePublipostageClassesParties", "Classes et parties de classe"},
    {"FrameChoixDestinatairePublipostageClasses", "Classes"},
    {"FrameChoixDestinatairePublipostageGroupesComposantes", "Groupes et composantes"},
    {"FrameChoixDestinatairePublipostageGroupes", "Groupes"},
    {"FrameChoixDestinatairePublipostageProfesseurs", "Professeurs"},
    {"FrameChoixDestinatairePublipostageConseils", "Conseils de classe"},
    {"FrameChoixDestinatairePublipostageSelectionnesPM", "Sélectionnés"},
    {"FrameChoixDestinatairePublipostageSelectionnesPF", "Sélectionnées"},
    {"FrameChoixDestinatairePublipostageExtraitsPM", "Extraits"},
    {"FrameChoixDestinatairePublipostageExtraitsPF", "Extraites"},
    {"FrameChoixDestinatairePublipostageTousPM", "Tous"},
    {"FrameChoixDestinatairePublipostageTousPF", "Toutes"},
    {"WinConstClassesMin", "classes"},
    {"WinConstPartiesMin", "parties"},
    {"WinConstGroupesMin", "groupes"},
    {"WinConstComposantesMin", "composantes"},
};

// Values compared with what GenreListeSource answers; they select titles, labels and the gender of
// the part captions.
constexpr std::uint8_t ListeProfesseurs = 2, ListeClasses = 3, ListeEleves = 4, ListeGroupes = 5,
                       ListeConseils = 13;
// Layout in pixels: left edge of the rows, extra indent of part rows under their source, gap
// between neighbouring buttons, row height, and border around the group box.
constexpr int Gauche = 10, Retrait = 20, Ecart = 5, HauteurLigne = 22, Marge = 3;

// Whether the base has parts of classes (beside the default one) or
// components of groups: the titles then name them.
bool AvecSousRessources(std::uint8_t genreListe) {
  if (genreListe == ListeClasses) return WinPartieDeClasse::NombreDePartiesDeClasse() != 1;
  return WinRelationGroupeComposante::NombreDeRelationsGroupeComposante() != 1;
}

// "classes, parties" or "classes", after the title.
std::string AvecRessources(const std::string& titre, std::uint8_t genreListe) {
  // Anything other than classes is worded as groups, so callers pass only these two kinds. With
  // sub-resources a class title ends in "classes, parties", otherwise in "classes".
  const bool classes = genreListe == ListeClasses;
  const std::string r = Traduire(classes ? "WinConstClassesMin" : "WinConstGroupesMin");
  if (AvecSousRessources(genreListe))
    return Format("%s %s, %s", titre, r,
                  Traduire(classes ? "WinConstPartiesMin" : "WinConstComposantesMin"));
  return Format("%s %s", titre, r);
}

}  // namespace

namespace FrameChoixDestinatairePublipostage {
void Initialiser() { Traduction::AjouterTextes(TextesFrameChoixDestinataire); }
}  // namespace FrameChoixDestinatairePublipostage

TFrameChoixDestinatairePublipostage::TFrameChoixDestinatairePublipostage(QWidget* parent)
    : TXeSkinFrame(parent) {
  setObjectName(QStringLiteral("FrameChoixDestinatairePublipostage"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no scroll bars, content beyond the frame could not be reached, which is why Initialiser
  // computes the frame's height from the rows it lays out.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TFrameChoixDestinatairePublipostage::~TFrameChoixDestinatairePublipostage() = default;

bool TFrameChoixDestinatairePublipostage::ChargerRessource() {
  // The radio buttons are later created inside this box and copy its font, so the font is set here
  // before any of them is measured.
  GroupBox = new TXeSkinGroupBox(Contenu());
  GroupBox->setObjectName(QStringLiteral("GroupBox"));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  GroupBox->setFont(f);
  QPalette p = GroupBox->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  GroupBox->setPalette(p);
  resize(400, 60);
  return true;
}

void TFrameChoixDestinatairePublipostage::Titre(std::string& titre) const {
  titre.clear();
  // Leaves the title empty when there is no merge or no source, before source 0 is queried.
  if (!Infos || Infos->NombreSources() == 0) return;
  std::string support;
  Infos->LibelleSupport(support);
  const std::uint8_t genre = Infos->GenreListeSource(0);
  // With several sources only the kind of the first one decides the wording: classes or groups
  // give the title about students, any other kind the general one about recipients.
  if (Infos->NombreSources() > 1) {
    titre = Format(Traduire(genre == ListeClasses || genre == ListeGroupes
                                ? "FrameChoixDestinatairePublipostageTitreMultiEleves"
                                : "FrameChoixDestinatairePublipostageTitreMulti"),
                   support);
    return;
  }
  switch (genre) {
    case ListeProfesseurs:
      titre = Format(Traduire("FrameChoixDestinatairePublipostageTitreMonoProfesseurs"), support);
      break;
    case ListeClasses:
    case ListeGroupes:
      titre = AvecRessources(
          Format(Traduire("FrameChoixDestinatairePublipostageTitreMonoContainerEleves"), support),
          genre);
      break;
    case ListeEleves:
      titre = Format(Traduire("FrameChoixDestinatairePublipostageTitreMonoEleves"), support);
      break;
    case ListeConseils:
      titre = Format(Traduire("FrameChoixDestinatairePublipostageTitreMonoConseils"), support);
      break;
    default:
      break;
  }
}

// Infos is used unchecked: the only caller is the loop of Initialiser, which runs no turn without
// a merge. A kind not listed here gets the councils' label, whereas Titre leaves its text empty.
void TFrameChoixDestinatairePublipostage::LibelleSource(int source, std::string& libelle) const {
  const std::uint8_t genre = Infos->GenreListeSource(source);
  // The kind is tested first because AvecSousRessources would count group components for a list of
  // students or teachers.
  const bool sous = (genre == ListeClasses || genre == ListeGroupes) && AvecSousRessources(genre);
  switch (genre) {
    case ListeClasses:
      libelle = Traduire(sous ? "FrameChoixDestinatairePublipostageClassesParties"
                              : "FrameChoixDestinatairePublipostageClasses");
      break;
    case ListeGroupes:
      libelle = Traduire(sous ? "FrameChoixDestinatairePublipostageGroupesComposantes"
                              : "FrameChoixDestinatairePublipostageGroupes");
      break;
    case ListeEleves:
      libelle = Traduire("FrameChoixDestinatairePublipostageElevesSelection");
      break;
    case ListeProfesseurs:
      libelle = Traduire("FrameChoixDestinatairePublipostageProfesseurs");
      break;
    default:
      libelle = Traduire("FrameChoixDestinatairePublipostageConseils");
      break;
  }
}

TXeSkinRadioButton* TFrameChoixDestinatairePublipostage::Bouton(const std::string& libelle, int tag,
                                                                int groupe, int gauche, int haut) {
  auto* b = new TXeSkinRadioButton(GroupBox);
  b->setObjectName(QStringLiteral("Choix%1").arg(tag));
  b->setFont(GroupBox->font());
  b->SetCaption(libelle);
  b->Tag = tag;
  b->GroupIndex = groupe;
  // Measured only once font and caption are set, since the width found here also places the next
  // button of the row.
  const QSize t = b->sizeHint();
  b->setGeometry(gauche, haut, t.width(), std::max(t.height(), 17));
  // Qt does not show a child added to a parent that is already visible, so a rebuild on screen
  // needs this call.
  b->show();
  return b;
}

void TFrameChoixDestinatairePublipostage::CreerBoutonsPartie(int source, int gauche, int haut) {
  // Indexed by part, then by gender: column 0 is masculine, column 1 feminine. Among the kinds
  // named above only classes take the feminine.
  static const char* const Cles[3][2] = {
      {"FrameChoixDestinatairePublipostageSelectionnesPM",
       "FrameChoixDestinatairePublipostageSelectionnesPF"},
      {"FrameChoixDestinatairePublipostageExtraitsPM",
       "FrameChoixDestinatairePublipostageExtraitsPF"},
      {"FrameChoixDestinatairePublipostageTousPM", "FrameChoixDestinatairePublipostageTousPF"}};
  const std::uint8_t genre = Infos->GenreListeSource(source);
  const bool masculin = genre == ListeProfesseurs || genre == ListeEleves ||
                        genre == ListeGroupes || genre == ListeConseils;
  const std::uint8_t parties = Infos->PartiesSource(source);
  TXeSkinRadioButton* premier = nullptr;
  for (int p = 0; p < 3; ++p) {
    // Bit p of the mask says whether part p is offered: a mask of 5 gives buttons for parts 0 and
    // 2 and skips part 1.
    if ((parties & (1u << p)) == 0) continue;
    const int n = Infos->NombreElements(source, p);
    // For source 1 and part 2 the tag is 1002 and the group 200. Starting the groups at 100 keeps
    // them apart from group 0, used by the source buttons.
    TXeSkinRadioButton* b =
        Bouton(Format("%s (%d)", Traduire(Cles[p][masculin ? 0 : 1]), n), source * 1000 + p,
               source * 100 + 100, gauche, haut);
    // An empty part stays visible with its count of 0 but cannot be chosen, and is passed over
    // when the default is picked below.
    b->setEnabled(n > 0);
    b->OnClick = [this](TXeCustomCBRB& s) { ChoixPartie(s); };
    BoutonsPartie.push_back(b);
    if (!premier && n > 0) premier = b;
    // QRect::right() is the last pixel inside the button, hence the 1. A button at 30 that is 80
    // wide ends at 109, and the next one starts at 115.
    gauche = b->geometry().right() + 1 + Ecart;
  }
  // Done after the loop, when the row is complete. If every part is empty, no button of the row is
  // checked.
  if (premier) premier->SetChecked(true);
}

void TFrameChoixDestinatairePublipostage::Initialiser(TInfosPublipostage* infos) {
  Infos = infos;
  // The form can be initialised again, so the previous buttons go first. The vectors must be
  // emptied with them, because ChoixSource walks BoutonsPartie and would otherwise follow deleted
  // pointers.
  for (TXeSkinRadioButton* b : BoutonsSource) delete b;
  for (TXeSkinRadioButton* b : BoutonsPartie) delete b;
  BoutonsSource.clear();
  BoutonsPartie.clear();
  std::string titre;
  Titre(titre);
  GroupBox->SetCaption(titre);
  // The first row starts below the group box caption, so its position follows the height of the
  // font.
  int haut = QFontMetrics(GroupBox->font()).height() + 4;
  const int n = Infos ? Infos->NombreSources() : 0;
  // A single source needs no button of its own: its parts start at the left edge without indent.
  // With no source at all, the other branch creates nothing.
  if (n == 1) {
    CreerBoutonsPartie(0, Gauche, haut);
    haut += HauteurLigne;
  } else {
    for (int s = 0; s < n; ++s) {
      const bool plusieurs = Infos->NombrePartiesSource(s) > 1;
      std::string libelle;
      LibelleSource(s, libelle);
      // Without part buttons to carry the number of items, the source button shows it itself.
      if (!plusieurs) libelle = Format("%s (%d)", libelle, Infos->NombreElements(s, 0));
      // Source 2 is tagged 2 when its parts have buttons of their own, and 2000 when it has one
      // part; ChoixSource tells the two forms apart by the 1000 limit.
      TXeSkinRadioButton* b = Bouton(libelle, plusieurs ? s : s * 1000, 0, Gauche, haut);
      b->OnClick = [this](TXeCustomCBRB& e) { ChoixSource(e); };
      BoutonsSource.push_back(b);
      // Checked silently because the part buttons of this source do not exist yet, so ChoixSource
      // would find no checked part to report.
      if (s == 0) b->SetCheckedSansNotification(true);
      haut += HauteurLigne;
      if (plusieurs) {
        CreerBoutonsPartie(s, Gauche + Retrait, haut);
        haut += HauteurLigne;
      }
    }
  }
  // Room is added below the last row and for the border on both sides. With haut at 84 the frame
  // becomes 94 high; its width is kept.
  resize(width(), haut + 4 + 2 * Marge);
  // Called explicitly because Qt sends no resize event when the size is unchanged, and delays it
  // while the widget is hidden.
  Disposer();
}

bool TFrameChoixDestinatairePublipostage::Proposer(TInfosPublipostage* infos,
                                                   std::function<void(int, int)> surChoix) {
  // When this is false the callback is neither stored nor called, so the owner has to apply the
  // default source and part itself.
  const bool choix = infos && (infos->NombreSources() > 1 || infos->NombrePartiesSource(0) > 1);
  QWidget* conteneur = parentWidget();
  if (choix) {
    SurChoix = std::move(surChoix);
    Initialiser(infos);
    // The container takes the frame's height only after Initialiser has computed it.
    if (conteneur) conteneur->resize(conteneur->width(), height());
  }
  if (conteneur) conteneur->setVisible(choix);
  setVisible(choix);
  return choix;
}

void TFrameChoixDestinatairePublipostage::Signaler(int source, int partie) {
  // Initialiser can be used without a callback, and calling an empty std::function would throw.
  if (SurChoix) SurChoix(source, partie);
}

void TFrameChoixDestinatairePublipostage::ChoixPartie(TXeCustomCBRB& bouton) {
  // Reverses the tag made in CreerBoutonsPartie: 1002 gives source 1, part 2.
  Signaler(bouton.Tag / 1000, bouton.Tag % 1000);
}

void TFrameChoixDestinatairePublipostage::ChoixSource(TXeCustomCBRB& bouton) {
  int source = 0;
  if (bouton.Tag < 1000) {
    source = bouton.Tag;
    // The source remembers its part through the button left checked in its group. With source 2
    // chosen and button 2001 checked, (2, 1) is reported; if none is checked, nothing is.
    for (TXeSkinRadioButton* b : BoutonsPartie)
      if (b->Tag / 1000 == source && b->Checked()) {
        Signaler(source, b->Tag % 1000);
        break;
      }
  } else {
    source = bouton.Tag / 1000;
    // The tag holds both values here: 2000 reports source 2, part 0.
    Signaler(source, bouton.Tag % 1000);
  }
  // A part without items stays out of reach when its source comes back.
  for (TXeSkinRadioButton* b : BoutonsPartie)
    b->setEnabled(b->Tag / 1000 == source && Infos &&
                  Infos->NombreElements(source, b->Tag % 1000) > 0);
}

void TFrameChoixDestinatairePublipostage::resizeEvent(QResizeEvent* e) {
  TXeSkinFrame::resizeEvent(e);
  Disposer();
}

void TFrameChoixDestinatairePublipostage::Disposer() {
  // A resize can arrive before ChargerRessource has created the group box.
  if (!GroupBox) return;
  Contenu()->resize(viewport()->width(), height());
  // The clamp keeps the box from getting a negative size when the frame is smaller than its two
  // margins, 6 pixels.
  GroupBox->setGeometry(Marge, Marge, std::max(width() - 2 * Marge, 0),
                        std::max(height() - 2 * Marge, 0));
}

}  // namespace zem
