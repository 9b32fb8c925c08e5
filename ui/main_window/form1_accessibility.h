#pragma once

namespace vorlix::ui {

class Form;

// Gives every input, result field, slider and button of Form1 a French name that says what it
// is, so that a screen reader reads "Vitesse 1 à 5000 tours par minute" rather than "zone de
// texte".
void NameForm1Controls(const Form& form);

}  // namespace vorlix::ui
