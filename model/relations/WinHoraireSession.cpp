/*
 * Describes the table of the labels that a council session gives to the start and the end of its
 * places in the day, and provides the lookup, the walks and the display texts. A label is found by
 * session, place and position together. Older files are converted on reading: their session
 * numbers are translated and a label of hour zero becomes empty.
 */
#include "model/relations/WinHoraireSession.h"

#include <utility>

#include "framework/Format.h"
#include "framework/Times.h"
#include "model/councils/WinSessionConseil.h"

namespace zem::WinHoraireSession {

namespace {

using H = THoraireSession;

// Zero is the start of the place; any other value reads as its end.
std::string TextePosition(std::uint8_t position) { return position == 0 ? "H_Debut" : "H_Fin"; }

TDescriptionTable Description() {
  TDescripteur<H> t(NomTable, CodeTable, "HoraireSession", "HoraireSession", "le horaireSession");
  t.Modificateur(ChampLibelle, &H::Libelle, TOptionsModificateur{.Mot = "LIBELLE"});
  t.MotsCommandes("HORAIRESSESSION", WinTraitement::TGenreMot::Masculin, "HORAIRESESSION");
  // A session's labels go with it; nothing to fall back on for a label
  // whose session is gone.
  t.Reference(&H::SessionConseil, "NumeroSession", "SESSIONCONSEIL",
              {.Suppression = TSuppression::SupprimerForce});
  t.Disposition(TailleFichier)
      .Champ(&H::Ident, 0)
      .Champ(&H::SessionConseil, 4)
      .Champ(&H::PlaceDansJour, 8)
      .Champ(&H::PositionPlage, 12)
      .Champ(&H::Libelle, 13);
  // The old record has no Ident and names its session by the old number, which is translated; a
  // label whose session has no counterpart is refused.
  t.DispositionAncienFormat(16, AvantVersion(10))
      .Correspondance(&H::SessionConseil, 0, TCopieAbsente::Refuser)
      .Champ(&H::PlaceDansJour, 4)
      .Champ(&H::PositionPlage, 8)
      .Champ(&H::Libelle, 9)
      .ApresDecodage([](const std::uint8_t*, H& h) {
        // Done after decoding, since the test needs the label already read.
        if (EstLibelleHeureZero(h.Libelle.str())) h.Libelle = std::string_view();
        return true;
      });
  // The position is part of the key, so place 3 of a session can hold two labels, one at 0 and one
  // at 1, but not two at the same position.
  t.Index(IndexPlace, true)
      .Segment(&H::SessionConseil, Comparai::ComparaisonCardinaux)
      .Segment(&H::PlaceDansJour, Comparai::ComparaisonCardinaux)
      .Segment(&H::PositionPlage, Comparai::ComparaisonCaracteres);
  t.Decrire(DecrireSession, "SessionConseil", &H::SessionConseil)
      .Decrire(DecrirePlaceDansJour, "PlaceDansJour", &H::PlaceDansJour)
      .DecrireTexte(DecrirePositionPlage, "PositionPlage",
                    [](const H& h) { return TextePosition(h.PositionPlage); })
      .Decrire(DecrireLibelle, "Libelle", &H::Libelle);
  t.D.ChampsIdentification = {0};
  return std::move(t).Description();
}

}  // namespace

TTableDe<THoraireSession>& Unite() {
  static TTableDe<THoraireSession> unite(Description());
  return unite;
}

bool AllerAHoraireSession(std::uint32_t session, std::uint32_t placeDansJour,
                          std::uint8_t positionPlage) {
  return Unite().AllerALaCle(IndexPlace, [&](H& h) {
    h.SessionConseil = session;
    h.PlaceDansJour = placeDansJour;
    h.PositionPlage = positionPlage;
  });
}

// The walk is given 0 and not IndexPlace, so callers should not count on the labels coming in the
// order of the places.
bool ParcourirHorairesDeSession(std::uint32_t session, const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [&] { return Unite().Tampon()->SessionConseil == session; });
}

// The session's number is taken before the walk, so an action that moves to another session does
// not change which labels are visited. Without a current session the action is not called and the
// result is false.
bool ParcourirHorairesDeSessionCourante(const std::function<bool()>& action) {
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  return session != 0 && ParcourirHorairesDeSession(session, action);
}

// Accepts the zero time as the time formatter writes it and with one more "0" in front: if it
// writes "0h00", then "00h00" matches too.
bool EstLibelleHeureZero(std::string_view texte) {
  const std::string zero = TCustomTime::MinutesEnChaine(0);
  return texte == zero || texte == "0" + zero;
}

// The handle is tested before the current number, and both before Tampon is read: without a table
// or a current label the text is empty.
std::string TextePlaceDansJourHoraireSessionCourant() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return IntToStr(Unite().Tampon()->PlaceDansJour);
}

std::string TextePositionPlageHoraireSessionCourant() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return TextePosition(Unite().Tampon()->PositionPlage);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinHoraireSession
