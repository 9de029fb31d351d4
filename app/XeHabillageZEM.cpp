/*
 * Finds and reads the skin file, keeps what it holds in one shared state, and serves colour sets,
 * pictures and keyed dialogs through the slots that Installer fills. ChargerHabillages sets that
 * state only after a complete read; without it, picture and colour lookups fall back on the
 * program's own. Pictures are loaded on first request and kept until the state is dropped.
 * Initialiser must run before loading, because it registers the resources holding the shipped skin
 * and the texts of the error messages.
 */
#include "app/XeHabillageZEM.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <optional>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "app/noyau/WinHabillage.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XebsSkinButton.h"

// The resources of a static library are registered by hand, from the
// global namespace.
static void EnregistrerRessourcesHabillage() { Q_INIT_RESOURCE(habillage); }

namespace zem::XeHabillageZEM {

namespace {

const Traduction::TTexte TextesXeHabillageZEM[] = {
    {"WinApplicationZemSkinFileAbsent",
     "Le fichier d'habillage « %s » est introuvable : le programme garde ses couleurs par "
     "défaut."},
    {"XeHabillageZEMFichierIllisible",
     "Le fichier d'habillage « %s » ne peut pas être lu : %s. Le programme garde ses couleurs "
     "par défaut."},
};

// Besides being a Qt resource path, this value is compared with the path in use to tell the
// shipped skin from a file on disk.
constexpr const char* HabillageLivre = ":/habillage/ZEMSkin2006.skn";

// What was read of the skin file.
struct TEtat {
  // The path read, from which the pictures' own paths are worked out.
  std::string Fichier;
  WinHabillage::THabillageFichier Habillage;
  // A null entry means the picture was looked for without success, so it is not tried again.
  std::map<std::string, std::unique_ptr<QPixmap>> Images;
};

// Null until a skin file has been read, and again after a failed load.
std::unique_ptr<TEtat>& Etat() {
  static std::unique_ptr<TEtat> etat;
  return etat;
}

void Signaler(const std::string& texte) {
  // The buttons are given as a bit set, one bit per button value; here only OK.
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// A dialog defined by a key: its text and one button per word; the number
// of the button pressed, 0 when closed.
std::int32_t AfficherDialogue(const TApplicationZem::TDialogueCle& d) {
  TXeSkinFormArrondie f(nullptr, d.Titre);
  f.setObjectName(QStringLiteral("DialogueCle"));
  f.SetXeSkinData(Habillage(1));
  auto* v = new QVBoxLayout(f.Client());
  auto* texte = new QLabel(VersQString(d.Texte), f.Client());
  texte->setObjectName(QStringLiteral("Texte"));
  texte->setWordWrap(true);
  v->addWidget(texte);
  auto* h = new QHBoxLayout();
  h->addStretch();
  // Stays 0 unless a button is clicked, which is how closing the window is told apart.
  std::int32_t choisi = 0;
  for (std::size_t i = 0; i < d.Boutons.size(); ++i) {
    auto* b = new TXebsSkinButton(f.Client());
    b->setObjectName(QStringLiteral("Bouton%1").arg(i + 1));
    b->SetCaption(d.Boutons[i]);
    // choisi can be captured by reference because ShowModal returns before it goes out of scope; i
    // is copied since the loop changes it. The third button has i = 2 and gives 3.
    QObject::connect(b, &QPushButton::clicked, &f, [&f, &choisi, i] {
      choisi = static_cast<std::int32_t>(i + 1);
      f.SetModalResult(1);
    });
    h->addWidget(b);
  }
  v->addLayout(h);
  // The height is asked for only now, when the layout holds the text and all the buttons.
  f.SetClientSize(360, f.Client()->sizeHint().height());
  f.ShowModal();
  return choisi;
}

}  // namespace

// On false, the caller's string is left as it was.
bool FichierHabillage(std::string& fichier) {
  const std::string aCote = FIO::DossierProgramme() + WinHabillage::NomFichier;
  if (const std::optional<std::string> trouve = FIO::TrouverEntree(aCote)) {
    fichier = *trouve;
    return true;
  }
  if (QFile::exists(VersQString(HabillageLivre))) {
    fichier = HabillageLivre;
    return true;
  }
  Signaler(Traduction::TraduireFormat("WinApplicationZemSkinFileAbsent", aCote));
  return false;
}

bool ChargerHabillages() {
  // Dropping the old state first means a failed load leaves none. It also destroys the cached
  // pictures, so pointers obtained earlier from ImageHabillage must not be used after this call.
  Etat().reset();
  std::string fichier;
  // FichierHabillage has already told the user, so no second message is shown.
  if (!FichierHabillage(fichier)) return false;
  QFile f(fichier == HabillageLivre ? VersQString(HabillageLivre) : VersQString(fichier));
  auto etat = std::make_unique<TEtat>();
  std::string erreur;
  if (!f.open(QIODevice::ReadOnly)) {
    erreur = DepuisQString(f.errorString());
  } else {
    const QByteArray texte = f.readAll();
    // The view points into texte, which must stay alive during the call.
    WinHabillage::Lire(std::string_view(texte.constData(), static_cast<std::size_t>(texte.size())),
                       etat->Habillage, erreur);
  }
  // A failure to open and a failure to read both arrive here as a non-empty text.
  if (!erreur.empty()) {
    Signaler(Traduction::TraduireFormat("XeHabillageZEMFichierIllisible", fichier, erreur));
    return false;
  }
  etat->Fichier = fichier;
  // Put in place before the names below are resolved, because the colour lookup set by Installer
  // searches this state.
  Etat() = std::move(etat);
  for (int n = 0; n < 2; ++n) {
    const std::string& nom = Etat()->Habillage.JeuHabillage[static_cast<std::size_t>(n)];
    // An empty name leaves that skin data's colours unchanged.
    if (!nom.empty())
      if (TXebsSkinData* s = Habillage(n))
        s->SetSkinJeuxCouleurs(WinArborescenceZEM::JeuCouleurs(nom));
  }
  return true;
}

const QPixmap* ImageHabillage(const std::string& nom, int n) {
  if (!Habillage(n)) return nullptr;
  // The pictures the skin file names, else the program's own.
  if (!Etat()) return zem::ImageHabillage(nom, n);
  TEtat& e = *Etat();
  // A null entry goes straight to the program's own picture, without reading the file again.
  if (const auto it = e.Images.find(nom); it != e.Images.end())
    return it->second ? it->second.get() : zem::ImageHabillage(nom, n);
  const auto def = e.Habillage.Images.find(nom);
  std::unique_ptr<QPixmap> image;
  if (def != e.Habillage.Images.end()) {
    image = std::make_unique<QPixmap>();
    // For the shipped skin, a picture named "a.png" is read from ":/habillage/a.png"; for a file
    // on disk, the path is derived from that of the skin file.
    const std::string chemin = e.Fichier == HabillageLivre
                                   ? std::string(":/habillage/") + def->second
                                   : WinHabillage::CheminImage(e.Fichier, def->second);
    if (!image->load(VersQString(chemin))) image.reset();
  }
  // Taken before the move, which empties image. The picture itself stays at the same address, so p
  // remains valid once the map owns it.
  const QPixmap* p = image.get();
  e.Images.emplace(nom, std::move(image));
  return p ? p : zem::ImageHabillage(nom, n);
}

void HabillerControle(QWidget* controle, int n) {
  // A null control or one of another class fails the cast and is left alone.
  if (auto* f = dynamic_cast<TXeCustomFormArrondie*>(controle)) f->SetXeSkinData(Habillage(n));
}

void Installer(TApplicationZem& a) {
  TApplicationZem::TServicesEcrans& s = a.ServicesEcrans;
  s.Habillage = [](int n) { return Habillage(n); };
  s.ImageHabillage = &ImageHabillage;
  s.HabillerControle = &HabillerControle;
  s.FichierHabillage = &FichierHabillage;
  s.ChargerHabillages = &ChargerHabillages;
  s.JeuxCouleurs = [](int n, TJeuxCouleurs& jeu) {
    const TXebsSkinData* h = Habillage(n);
    // jeu is written only when the skin data exists; the result tells the caller which case
    // applies.
    if (h) jeu = h->SkinJeuxCouleurs();
    return h != nullptr;
  };
  s.AfficherDialogueCle = &AfficherDialogue;
  // The work groups' colour sets: the skin file's, else the program's.
  WinArborescenceZEM::Services.JeuxCouleursParNom = [](const std::string& nom) {
    // The set is returned as a copy, so it outlives a later reload of the state.
    if (Etat())
      if (const TJeuxCouleurs* j = Etat()->Habillage.Jeu(nom)) return *j;
    return JeuxCouleursParNom(nom);
  };
}

void Initialiser() {
  EnregistrerRessourcesHabillage();
  Traduction::AjouterTextes(TextesXeHabillageZEM);
}

// Frees the pictures at a chosen moment instead of at static destruction, because a QPixmap needs
// the Qt application object to be still alive.
void Finaliser() { Etat().reset(); }

}  // namespace zem::XeHabillageZEM
