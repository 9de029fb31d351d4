#include "print/framework/VclPrevi.h"

#include "framework/FIO.h"
#include "model/relations/WinParametreUtilisateur.h"

namespace zem::VclPrevi {

namespace {

bool LireDrapeau(std::istream& flux, bool& drapeau) {
  std::uint8_t octet = 0;
  if (!FIO::Services.ProcLireBloc(flux, &octet, 1)) return false;
  drapeau = octet != 0;
  return true;
}

bool EcrireDrapeau(std::ostream& flux, bool drapeau) {
  const std::uint8_t octet = drapeau ? 1 : 0;
  return FIO::Services.ProcEcrireBloc(flux, &octet, 1);
}

}  // namespace

void InitialiserOptions() {
  ImprimerTout = true;
  DoublerParMail = true;
}

bool EcrireOptions(std::ostream* Flux) {
  if (!Flux) return true;
  return EcrireDrapeau(*Flux, ImprimerTout) && EcrireDrapeau(*Flux, DoublerParMail);
}

bool LireOptions(std::istream* Flux) {
  if (!Flux) return true;
  return LireDrapeau(*Flux, ImprimerTout) && LireDrapeau(*Flux, DoublerParMail);
}

bool LireOptionsAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier) {
  if (Version::EstAnterieure(VersionFichier, {9, 0, 0, 0})) return true;
  char octets[2] = {};
  Flux.read(octets, 2);
  if (Flux.gcount() != 2) return false;
  ImprimerTout = octets[0] != 0;
  DoublerParMail = octets[1] != 0;
  return true;
}

void Initialiser() {
  InitialiserOptions();
  WinParametreUtilisateur::DefinirSection(
      WinParametreUtilisateur::TSection::Apercu,
      {[](std::istream& flux) { return LireOptions(&flux); },
       [](std::ostream& flux) { return EcrireOptions(&flux); }, [] { InitialiserOptions(); }});
}

void Finaliser() {
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::Apercu, {});
}

}  // namespace zem::VclPrevi
