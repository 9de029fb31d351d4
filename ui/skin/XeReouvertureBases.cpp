/*
 * Keeps a menu of recent bases in step with the list held by Registre. ConstruireMenuBasesRecentes
 * makes the items hidden, then RemplirMenuBasesRecentes rereads the list, captions and shows the
 * bases that can be reached; it adds no items, so a longer list needs a new build. A click passes
 * the item's number to a program-wide callback, set through DefinirProcRouvrirBase and cleared by
 * Finaliser.
 */
#include "ui/skin/XeReouvertureBases.h"

#include <string>
#include <vector>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"

namespace zem::XeReouvertureBases {

namespace {

const Traduction::TTexte Textes[] = {
    {"ReouvertureBasesParametrage", "Nombre de bases mémorisées"},
};

// Held in a function so that it is constructed at first use, whatever the order in which the
// program's statics are initialised.
TProcRouvrirBase& ProcRouvrir() {
  static TProcRouvrirBase proc;
  return proc;
}

TProcParametrage& ProcParametrageBases() {
  static TProcParametrage proc;
  return proc;
}

// The base items carry their number; the others carry 0.
constexpr const char* ProprieteNumero = "NumeroBase";

// A file name as a menu shows it ("&" would mark a shortcut).
QString TexteMenu(const std::string& texte) {
  return VersQString(texte).replace(u'&', QStringLiteral("&&"));
}

// Whether a remembered base may be offered: its folder exists (the place
// that held it, a removable disk say, is there).
bool Accessible(const std::string& base) { return FIO::EntreeExiste(FIO::Dossier(base)); }

}  // namespace

// The items belong to the Parent menu while Elements keeps plain pointers to them, so a rebuild
// must come while the previous menu is still alive. A null Parent just empties the structure.
void ConstruireMenuBasesRecentes(TMenuReouverture& Menu, QMenu* Parent) {
  for (int i = 0; i < Menu.Nombre; ++i) delete Menu.Elements[static_cast<std::size_t>(i)];
  Menu.Elements.fill(nullptr);
  Menu.Nombre = Menu.NombreBases = 0;
  Menu.Parent = Parent;
  if (!Parent) return;
  const auto ajouter = [&](QAction* a) {
    Parent->addAction(a);
    Menu.Elements[static_cast<std::size_t>(Menu.Nombre++)] = a;
  };
  const int nombre = std::min(Registre::NombreBases(), Registre::MaximumBasesRecentes);
  for (int n = 1; n <= nombre && !Registre::LireBaseRecente(n).empty(); ++n) {
    auto* a = new QAction(Parent);
    a->setProperty(ProprieteNumero, n);
    a->setVisible(false);
    // The number is read at the click, not captured, because RemplirMenuBasesRecentes renumbers
    // the items later.
    QObject::connect(a, &QAction::triggered, a, [a] {
      if (ProcRouvrir()) ProcRouvrir()(NumeroBase(a));
    });
    ajouter(a);
  }
  Menu.NombreBases = Menu.Nombre;
  if (Menu.NombreBases > 0) {
    auto* separateur = new QAction(Parent);
    separateur->setSeparator(true);
    ajouter(separateur);
  }
  auto* parametrage =
      new QAction(TexteMenu(Traduction::Traduire("ReouvertureBasesParametrage") + "..."), Parent);
  QObject::connect(parametrage, &QAction::triggered, parametrage, [] {
    if (ProcParametrageBases()) ProcParametrageBases()();
  });
  ajouter(parametrage);
}

// With A, B and C remembered and B's folder gone, items 1 and 2 show A and C, and item 3 is hidden
// with number 0.
void RemplirMenuBasesRecentes(TMenuReouverture& Menu) {
  std::vector<std::string> offertes;
  bool saut = false;
  for (int i = 0; i < Menu.NombreBases; ++i) {
    const std::string base = Registre::LireBaseRecente(i + 1);
    if (!base.empty() && Accessible(base))
      offertes.push_back(base);
    else
      saut = true;
  }
  const bool aligner = offertes.size() >= 10;
  for (int i = 0; i < Menu.NombreBases; ++i) {
    QAction* a = Menu.Elements[static_cast<std::size_t>(i)];
    const bool offerte = i < static_cast<int>(offertes.size());
    // Numbered in order: the number is the base's place once the gaps are gone.
    a->setProperty(ProprieteNumero, offerte ? i + 1 : 0);
    a->setVisible(offerte);
    if (offerte)
      a->setText(TexteMenu(Format(aligner && i < 9 ? " %d:  %s" : "%d:  %s", i + 1,
                                  offertes[static_cast<std::size_t>(i)])));
  }
  // Without a gap, the numbers already match the places in the settings; after one, they match
  // only once the list is written again below.
  if (!saut) return;
  // The settings' list without the bases skipped (those beyond the menu kept).
  std::vector<std::string> liste = offertes;
  for (int n = Menu.NombreBases + 1; n <= Registre::MaximumBasesRecentes; ++n) {
    const std::string base = Registre::LireBaseRecente(n);
    if (base.empty()) break;
    liste.push_back(base);
  }
  Registre::RemplacerBasesRecentes(liste);
}

int NumeroBase(const QAction* Element) {
  return Element ? Element->property(ProprieteNumero).toInt() : 0;
}

TProcRouvrirBase DefinirProcRouvrirBase(TProcRouvrirBase proc) {
  std::swap(proc, ProcRouvrir());
  return proc;
}

TProcParametrage DefinirProcParametrage(TProcParametrage proc) {
  std::swap(proc, ProcParametrageBases());
  return proc;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

void Finaliser() {
  ProcRouvrir() = nullptr;
  ProcParametrageBases() = nullptr;
}

}  // namespace zem::XeReouvertureBases
