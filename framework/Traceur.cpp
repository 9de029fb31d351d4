/*
 * Turns texts into trace lines and keeps the shared default sink. The opening, formatting and
 * name-value calls all end in Ecrire, which numbers, dates and indents the line, then hands it to
 * the stream, the callback and the caller. The default sink is made on demand and registered for
 * finalisation at that moment.
 */
#include "framework/Traceur.h"

#include <fstream>

#include "framework/DateHeure.h"
#include "framework/PagesDeCode.h"

namespace zem {

TCustomTraceur::TCustomTraceur(const std::string& nomFichier) {
  if (nomFichier.empty()) {
    auto memoire = std::make_unique<std::ostringstream>();
    // The typed pointer is taken before ownership moves to flux_, whose std::ostream type has no
    // str().
    memoire_ = memoire.get();
    flux_ = std::move(memoire);
  } else {
    auto fichier = std::make_unique<std::ofstream>(PagesDeCode::AnsiVersUtf8(nomFichier),
                                                   std::ios::binary | std::ios::trunc);
    // On failure flux_ stays null: lines are still counted, passed to SurTrace and returned.
    if (fichier->is_open()) flux_ = std::move(fichier);
  }
}

TCustomTraceur::~TCustomTraceur() = default;

std::string TCustomTraceur::TexteMemoire() const {
  return memoire_ ? memoire_->str() : std::string();
}

std::string TCustomTraceur::Ouvrir(std::string_view /*balise*/, std::string_view valeur) {
  return Ecrire(valeur);
}

std::string TCustomTraceur::Ecrire(std::string_view texte) {
  if (!Actif || texte.empty()) return {};
  // Counted after the test above, so skipped texts use no number and the first line is 1.
  ++nombreLignes_;
  std::string ligne;
  if (NumeroterLignes) ligne += Format("[ %5d ] ", nombreLignes_);
  if (HorodaterLignes) ligne += FormatDateTime("dd/mm/yy hh:nn:ss", Now()) + " | ";
  // Depth 3 with width 2 gives 6 spaces; a negative width counts as 0, since the cast to size_t
  // would make it huge.
  ligne.append(static_cast<std::size_t>(indentation_) *
                   static_cast<std::size_t>(LargeurIndentation < 0 ? 0 : LargeurIndentation),
               ' ');
  ligne += texte;
  if (flux_) {
    flux_->write(ligne.data(), static_cast<std::streamsize>(ligne.size()));
    flux_->write("\r\n", 2);
    flux_->flush();
  }
  if (SurTrace) SurTrace(*this, ligne);
  return ligne;
}

std::string TCustomTraceur::EcrireFormat(std::string_view format, std::span<const TArg> arguments) {
  return Ecrire(FormatArgs(format, arguments));
}

std::string TCustomTraceur::Fermer(std::string_view /*balise*/) { return {}; }

std::string TCustomTraceur::EcrireValeur(std::string_view nom, std::string_view valeur) {
  std::string texte(nom);
  texte += " = ";
  texte += valeur;
  return Ecrire(texte);
}

std::string TTraceurTexte::Fermer(std::string_view /*balise*/) { return {}; }

namespace {

std::unique_ptr<TCustomTraceur>& Defaut() {
  static std::unique_ptr<TCustomTraceur> traceur;
  return traceur;
}

}  // namespace

void TTraceurParDefaut::Finaliser() {
  Defaut().reset();
  // Unregistering lets a later TraceurParDefaut create and register a new sink.
  Desenregistrer(&TTraceurParDefaut::Finaliser);
}

TCustomTraceur* TraceurParDefaut() {
  auto& traceur = Defaut();
  if (!traceur) {
    traceur = std::make_unique<TCustomTraceur>();
    TClasseFinalisable::Enregistrer(&TTraceurParDefaut::Finaliser);
  }
  return traceur.get();
}

}  // namespace zem
