/*
 * Finds which families of soft limits the current base uses, by walking the subject rules, the
 * teachers and the classes, then reading the base's weight limits. Each step only adds bits to one
 * result, so a single record with a limit is enough to report its family, and the order of the
 * walks does not matter.
 */
#include "solver/base/PresenceContraintesSouples.h"

#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem::PresenceContraintesSouples {

TPresenceContraintesSouples ContraintesSouplesPresentes() {
  TPresenceContraintesSouples p;
  const std::uint32_t matiereParDefaut = WinMatiere::NumeroMatiereParDefaut();
  WinContrainteMatiereClasse::Unite().Parcourir(0, [&] {
    const TContrainteMatiereClasse& k = *WinContrainteMatiereClasse::Unite().Tampon();
    // The kind is in the low seven bits, and the top bit is ignored: 0x85 gives kind 5, which sets
    // bit 0x20 below. Kinds from 8 up have no bit in the eight-bit mask and are passed over, as
    // are rules without a class or on the default subject.
    const int genre = k.Incompatibilite & 0x7F;
    if (k.Classe != 0 && genre < 8 && k.Matiere1 != matiereParDefaut &&
        k.Matiere2 != matiereParDefaut)
      p.GenresMatieres |= static_cast<std::uint8_t>(1u << genre);
    return false;
  });
  const std::uint32_t profParDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t profNonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  WinProfesseur::ParcourirProfesseurs(0, [&] {
    const std::uint32_t numero = WinProfesseur::Unite().NumeroCourant();
    // These two records stand for no actual teacher, so limits held on them must not make a family
    // appear.
    if (numero == profParDefaut || numero == profNonDesigne) return false;
    const TProfesseur& k = *WinProfesseur::Unite().Tampon();
    if (k.MaxHeuresParJour != 0) p.Drapeaux |= MaxJourProf;
    if (k.MaxHeuresMatin != 0 || k.MaxHeuresApresMidi != 0) p.Drapeaux |= MaxDemiJourProf;
    // For these two maxima 8 is the value that means no limit, not 0 as in the hour fields: 5 sets
    // the flag, and so does 0.
    if (k.TravailEnDemiJournee || k.MaxMatinsTravailles != 8 || k.MaxApresMidisTravailles != 8)
      p.Drapeaux |= DemiJourneesProf;
    if (k.JoursLibresGarantis != 0) p.Drapeaux |= JoursLibresProf;
    if (k.DemiJoursLibresGarantis != 0) p.Drapeaux |= DemiJoursLibresProf;
    return false;
  });
  const std::uint32_t classeParDefaut = WinClasse::NumeroClasseParDefaut();
  WinClasse::ParcourirClasses(0, [&] {
    if (WinClasse::Unite().NumeroCourant() == classeParDefaut) return false;
    const TClasse& k = *WinClasse::Unite().Tampon();
    if (k.MaxHeuresParJour != 0) p.Drapeaux |= MaxJourClasse;
    if (k.MaxHeuresMatin != 0 || k.MaxHeuresApresMidi != 0) p.Drapeaux |= MaxDemiJourClasse;
    return false;
  });
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  if (infos.LimitePoidsJournee != 0) p.Drapeaux |= PoidsJournee;
  // One half-day limit is enough, as morning and afternoon share a flag.
  if (infos.LimitePoidsMatin != 0 || infos.LimitePoidsApresMidi != 0)
    p.Drapeaux |= PoidsDemiJournee;
  return p;
}

}  // namespace zem::PresenceContraintesSouples
