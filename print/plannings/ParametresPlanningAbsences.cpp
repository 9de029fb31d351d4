/*
 * Holds one program-wide settings block and moves it two ways: to and from a fixed 908-byte image
 * in a stream, and to and from one slot of the planning settings. Each way rests on a single table
 * used in both directions, Codecs for the bytes and PourChaquePaire for the slot, so reading and
 * writing cannot drift apart. A field added to the block has to be entered in Codecs to be saved,
 * and in PourChaquePaire to reach the planning.
 */
#include "print/plannings/ParametresPlanningAbsences.h"

#include <stdexcept>

#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::ParametresPlanningAbsences {
namespace {

using T = TypeParametresPlanningAbsences;

// The layout: 32 bytes, 23 integers, three texts, 16 bytes, each field
// after the one before.
const std::vector<TCodec>& Codecs() {
  // Built once, on the first call. The order of the entries is the file format, since each offset
  // is the sum of the sizes before it: moving one entry shifts those after it and makes saved
  // files unreadable.
  static const std::vector<TCodec> codecs = [] {
    using OctetsFichier::Champ;
    std::vector<TCodec> c;
    std::uint32_t o = 0;
    const auto octets = [&](std::initializer_list<std::uint8_t T::*> champs) {
      for (std::uint8_t T::*m : champs) c.push_back(Champ(m, o++));
    };
    octets({&T::ImprimerProfesseurs, &T::ImprimerClasses, &T::ImprimerSalles, &T::SansProfClasse,
            &T::SansProfSalle, &T::SansProfMatiere, &T::SansProfPond, &T::SansClasseProf,
            &T::SansClassePond, &T::SansClasseGroupeOuPartie, &T::SansClasseSalle,
            &T::SansClasseMatiere, &T::SansSalleProf, &T::SansSallePond, &T::SansSalleClasse,
            &T::SansSalleMatiere, &T::Vitesse, &T::FondGris, &T::FondCouleur, &T::TexteCouleur,
            &T::SansCouleur, &T::Indispo, &T::DateEtHoraire, &T::NumeroDePage,
            &T::HoraireSurGrille, &T::Portrait, &T::HeureAxeHorizontal,
            &T::TousLesJoursSurUnePage, &T::GrilleUnique, &T::HoraireDansCours,
            &T::ImprimerContenu, &T::Reserve31});
    // The integers start at offset 32 and end at 124. The numbered reserve fields give a check on
    // the order: Reserve60 is the eighth, at 32 + 7 * 4 = 60, and Reserve112 falls at 112.
    for (std::int32_t T::*m :
         {&T::NombreX, &T::NombreY, &T::GrillesParPage, &T::MargeGauche, &T::MargeHaut,
          &T::MargeDroite, &T::MargeBas, &T::Reserve60, &T::JourDebut, &T::JourFin,
          &T::HeureDebut, &T::HeureFin, &T::TailleSouhaitee, &T::LargeurTitresLignes,
          &T::ReserveTaille, &T::TailleMinimale, &T::TailleSouhaiteeRessources,
          &T::TailleMinimaleRessources, &T::DiviseurCellule, &T::RessourcesParGrille,
          &T::Reserve112, &T::Reserve116, &T::Reserve120}) {
      c.push_back(Champ(m, o));
      o += 4;
    }
    for (ShortString<255> T::*m : {&T::TitreDePage, &T::PiedDePage, &T::NomPolice}) {
      c.push_back(Champ(m, o));
      // One length byte and 255 characters. The three texts start at 124, 380 and 636, which
      // leaves the next byte at 892.
      o += 256;
    }
    octets({&T::Reserve892, &T::SansProfAlt, &T::SansClasseAlt, &T::SansSalleAlt, &T::Reserve896,
            &T::SansProfSite, &T::SansClasseSite, &T::SansSalleSite, &T::SansProfLibelleCours,
            &T::SansClasseLibelleCours, &T::SansSalleLibelleCours, &T::ClasseProfAbreviation,
            &T::SalleProfAbreviation});
    c.push_back(Champ(&T::Reserve905, o));
    o += 3;
    // Catches an entry forgotten or added, at the first use of the table; two entries of the same
    // size swapped would still add up to 908.
    if (o != TailleBloc) throw std::logic_error("the absence planning settings' layout is not 908 bytes");
    return c;
  }();
  return codecs;
}


}  // namespace

// ImprimerContenu, Reserve31, Reserve120, Reserve892 and Reserve905 get no default here and come
// out as they went in.
void ParametresParDefaut(bool ZeroSeulement) {
  if (ZeroSeulement) return;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  T& p = Parametres;
  p.ImprimerProfesseurs = p.ImprimerClasses = p.ImprimerSalles = 1;
  // Every content shown, the courses coloured by their subject.
  for (std::uint8_t* f :
       {&p.SansProfClasse, &p.SansProfSalle, &p.SansProfMatiere, &p.SansProfPond,
        &p.SansClasseProf, &p.SansClassePond, &p.SansClasseGroupeOuPartie, &p.SansClasseSalle,
        &p.SansClasseMatiere, &p.SansSalleProf, &p.SansSallePond, &p.SansSalleClasse,
        &p.SansSalleMatiere, &p.Vitesse, &p.FondGris, &p.TexteCouleur, &p.SansCouleur,
        &p.Portrait, &p.HeureAxeHorizontal, &p.TousLesJoursSurUnePage, &p.GrilleUnique,
        &p.HoraireDansCours, &p.SansProfAlt, &p.SansClasseAlt, &p.SansSalleAlt, &p.Reserve896,
        &p.SansProfSite, &p.SansClasseSite, &p.SansSalleSite, &p.SansProfLibelleCours,
        &p.SansClasseLibelleCours, &p.SansSalleLibelleCours, &p.ClasseProfAbreviation,
        &p.SalleProfAbreviation})
    *f = 0;
  for (std::uint8_t* f : {&p.FondCouleur, &p.Indispo, &p.DateEtHoraire, &p.NumeroDePage,
                          &p.HoraireSurGrille})
    *f = 1;
  p.NombreX = p.NombreY = p.GrillesParPage = 1;
  p.MargeGauche = p.MargeHaut = p.MargeDroite = p.MargeBas = 10;
  p.Reserve60 = 100;
  // Days count from 1 and places from 0: a week of 5 days with 20 places each gives days 1 to 5
  // and places 0 to 19.
  p.JourDebut = 1;
  p.JourFin = g.NombreJours;
  p.HeureDebut = 0;
  p.HeureFin = g.PlacesParJour - 1;
  p.TailleSouhaitee = p.ReserveTaille = p.TailleSouhaiteeRessources = 6;
  p.LargeurTitresLignes = 20;
  p.TailleMinimale = p.TailleMinimaleRessources = 1;
  p.DiviseurCellule = 10;
  p.RessourcesParGrille = 12;
  p.Reserve112 = p.Reserve116 = 1;
  p.TitreDePage.Assigner("");
  p.PiedDePage.Assigner("");
  p.NomPolice.Assigner("Arial");
}

bool LireParametres(std::istream* Flux, const TypeVersion& VersionFichier) {
  // An older file holds no such block, so the stream must not be advanced: what follows is still
  // to be read from the same position.
  if (!Flux || Version::EstAnterieure(VersionFichier, {11})) return true;
  // Read into a buffer first, so that a stream ending early leaves the block whole.
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  if (OctetsFichier::LireOctets(*Flux, octets.data(), TailleBloc) != TailleBloc) return false;
  OctetsFichier::DecoderChamps(Codecs(), octets.data(), reinterpret_cast<std::uint8_t*>(&Parametres));
  return true;
}

std::vector<std::uint8_t> Octets() {
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  // Going through the table keeps the image independent of where the compiler places the fields in
  // memory.
  OctetsFichier::EncoderChamps(Codecs(), reinterpret_cast<const std::uint8_t*>(&Parametres),
                               octets.data());
  return octets;
}

bool EcrireParametres(std::ostream* Flux) {
  if (!Flux) return true;
  const std::vector<std::uint8_t> octets = Octets();
  Flux->write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  // Also false when the stream had already failed before the call, as nothing is written then.
  return static_cast<bool>(*Flux);
}

namespace {

// The fields the block shares with a slot of the planning settings, in
// pairs: the absence field, the planning one.
template <class F>
void PourChaquePaire(F&& f) {
  using P = TypeParametresPlannings;
  // Members differ in type from pair to pair (byte, integer, text), so `f` has to be a generic
  // callable. The absence member is a single value, the planning one an array with an entry per
  // slot. The contents of teachers and rooms have no pair and do not cross.
  f(&T::SansClasseProf, &P::SansProfsClasse);
  f(&T::SansClasseGroupeOuPartie, &P::SansGroupesOuPartiesClasse);
  f(&T::SansClasseSalle, &P::SansSallesClasse);
  f(&T::SansClasseMatiere, &P::SansMatieresClasse);
  f(&T::SansClassePond, &P::SansPonderationsClasse);
  f(&T::SansClasseAlt, &P::SansAlternancesClasse);
  f(&T::SansClasseSite, &P::SansSitesClasse);
  f(&T::SansClasseLibelleCours, &P::SansLibelleCoursClasse);
  f(&T::ClasseProfAbreviation, &P::AbreviationProfsClasse);
  f(&T::Vitesse, &P::PrioriteVitesse);
  f(&T::FondGris, &P::FondGris);
  f(&T::FondCouleur, &P::FondCouleur);
  f(&T::TexteCouleur, &P::TexteCouleur);
  f(&T::SansCouleur, &P::SansFond);
  f(&T::Indispo, &P::Indisponibilites);
  f(&T::DateEtHoraire, &P::DateEtHeure);
  f(&T::NumeroDePage, &P::NumeroPage);
  f(&T::HoraireSurGrille, &P::HoraireSurGrille);
  f(&T::HoraireDansCours, &P::HoraireDansCours);
  f(&T::Portrait, &P::Portrait);
  f(&T::HeureAxeHorizontal, &P::HeuresEnAbscisse);
  f(&T::TousLesJoursSurUnePage, &P::TousJoursSurUnePage);
  f(&T::GrilleUnique, &P::GrilleUnique);
  f(&T::NombreX, &P::NombreX);
  f(&T::NombreY, &P::NombreY);
  f(&T::GrillesParPage, &P::GrillesParPage);
  f(&T::MargeGauche, &P::MargeGauche);
  f(&T::MargeHaut, &P::MargeHaut);
  f(&T::MargeDroite, &P::MargeDroite);
  f(&T::MargeBas, &P::MargeBas);
  f(&T::JourDebut, &P::PremierJour);
  f(&T::JourFin, &P::DernierJour);
  // Despite their names, these two hold place ranks within the day, not hours, which is why they
  // pair with the places.
  f(&T::HeureDebut, &P::PremierePlace);
  f(&T::HeureFin, &P::DernierePlace);
  f(&T::TailleSouhaitee, &P::TailleTexte);
  f(&T::TailleMinimale, &P::TailleTexteMin);
  f(&T::TailleSouhaiteeRessources, &P::TailleNoms);
  f(&T::TailleMinimaleRessources, &P::TailleNomsMin);
  f(&T::LargeurTitresLignes, &P::LargeurTitreLignes);
  // The one pair whose planning side is a reserve field; without it the cell divisor would be lost
  // on the way through a slot.
  f(&T::DiviseurCellule, &P::Reserve440);
  f(&T::RessourcesParGrille, &P::RessourcesParGrille);
  f(&T::TitreDePage, &P::Commentaire);
  f(&T::PiedDePage, &P::PiedDePage);
  f(&T::NomPolice, &P::Police);
}

}  // namespace

// `k` must be a valid index in all the paired arrays. With k = 2, a left margin of 10 lands in
// p.MargeGauche[2] and the other slots are untouched.
void VersPlanning(const T& a, TypeParametresPlannings& p, std::size_t k) {
  PourChaquePaire([&](auto absence, auto planning) { (p.*planning)[k] = a.*absence; });
}

// Fields of `a` without a pair keep their values, so a block sent to a slot and read back loses
// nothing.
void DepuisPlanning(const TypeParametresPlannings& p, std::size_t k, T& a) {
  PourChaquePaire([&](auto absence, auto planning) { a.*absence = (p.*planning)[k]; });
}

// Leaves zeros and empty texts, not the defaults, which come only from ParametresParDefaut.
void Initialiser() { Parametres = T{}; }

}  // namespace zem::ParametresPlanningAbsences
